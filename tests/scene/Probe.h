#pragma once
// A behaviour that writes every call it gets into a shared journal, so tests can check
// the order of calls across objects.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace test {

struct Journal {
    std::vector<std::string> entries;
    void Add(const std::string& who, const std::string& what) { entries.push_back(who + "." + what); }
    bool Has(const std::string& entry) const {
        for (const auto& e : entries) {
            if (e == entry) return true;
        }
        return false;
    }
    int Count(const std::string& entry) const {
        int n = 0;
        for (const auto& e : entries) n += e == entry;
        return n;
    }
    int IndexOf(const std::string& entry) const {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i] == entry) return static_cast<int>(i);
        }
        return -1;
    }
};

class Probe : public engine::Behaviour {
public:
    Journal* journal = nullptr;
    std::string label;  // set by the creator after AddComponent; Start must see it
    std::function<void(Probe&)> onUpdate;

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start(" + label + ")"); }
    void Update() override {
        Write("Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    void Write(const std::string& what) {
        if (journal) journal->Add(gameObject().name(), what);
    }
};

}  // namespace test
