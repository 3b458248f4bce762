#pragma once
// One loaded scene: its objects, the behaviours to call each frame, its timed routines
// and its subsystem services. The frame loop calls the Run… phases in order.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name);
    // Destroys every object (OnDisable, OnDestroy), then the systems.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }

    // The scene the frame loop is running (where Instantiate puts new objects), or nullptr.
    static Scene* active() { return active_; }
    static void SetActive(Scene* scene) { active_ = scene; }

    // A new, empty, active object (under `parent` if given). Its components act from the
    // next start phase.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Like CreateObject, but its components wait for FinishConstruction before Awake;
    // used to build templates whose fields reference each other.
    GameObject& CreateObjectUnderConstruction(std::string name, Transform* parent);
    // Wakes the tree built under construction (Awake, OnEnable in tree order).
    void FinishConstruction(GameObject& root);

    // Takes effect at the end of the frame (children go with their parent); twice is harmless.
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    template <class T>
    T& system() {
        auto it = systems_.find(typeid(T));
        if (it != systems_.end()) return static_cast<T&>(*it->second);
        auto created = std::make_unique<T>(*this);
        T& ref = *created;
        systemsByPhase_[static_cast<std::size_t>(ref.phase())].push_back(created.get());
        systems_.emplace(typeid(T), std::move(created));
        return ref;
    }
    template <class T>
    T* findSystem() const {
        auto it = systems_.find(typeid(T));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Components of type T on objects that are active (or any, with includeInactive), in
    // creation order.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& object : objects_) {
            if (object->destroyed() || (!includeInactive && !object->activeInHierarchy())) continue;
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& object : objects_) {
            if (object->destroyed() || (!includeInactive && !object->activeInHierarchy())) continue;
            for (T* t : object->GetComponents<T>()) found.push_back(t);
        }
        return found;
    }
    // Components whose registered class is `className` (or derives from it).
    std::vector<Component*> FindObjectsOfClass(std::string_view className, bool includeInactive = false) const;
    // An object by path from the scene root ("House/Door1"); nullptr if absent.
    GameObject* Find(std::string_view path) const;
    // The first active object with this name anywhere in the scene.
    GameObject* FindObjectByName(std::string_view name) const;
    std::vector<GameObject*> rootObjects() const;
    std::size_t objectCount() const;

    RoutineScheduler& routines() { return routines_; }

    // Frame phases; Engine::Frame calls them in its fixed order.
    void RunPendingStarts();
    // One physics step: the behaviours' FixedUpdate, then the FramePhase::FixedStep systems.
    void RunFixedUpdate(float dt);
    void RunUpdate();
    void RunRoutines();
    // The systems of one phase, in creation order.
    void RunSystems(FramePhase phase, float dt);
    // The per-frame system phases between the routines and LateUpdate (Update, Animation,
    // Navigation, Ui), for tests that step a scene by hand.
    void RunSystemsUpdate(float dt);
    // The behaviours' LateUpdate only; the Audio and Late systems follow it in the frame.
    void RunLateUpdate();
    void FlushDestroyed();
    void DispatchApplicationPause(bool paused);
    // Calls OnTriggerEnter(other) on each live behaviour of `object` (physics, after its step).
    void DispatchTriggerEnter(GameObject& object, Collider& other);

    // A hash of every object's name, activity, layer and placement plus the random state:
    // equal for two runs that ended in the same state.
    std::uint64_t StateHash() const;

private:
    friend class Behaviour;
    friend class GameObject;

    GameObject& NewObject(std::string name, Transform* parent, bool underConstruction);
    void OnBehaviourLive(Behaviour& behaviour, bool live);
    void AddToUpdateList(Behaviour& behaviour);
    void RemoveFromUpdateList(Behaviour& behaviour);
    void CompactUpdateList();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    template <class Fn>
    void ForEachLive(Fn&& fn);

    std::string name_;
    std::vector<std::shared_ptr<GameObject>> objects_;  // creation order; destroyed ones swept
    bool objectsDirty_ = false;
    std::vector<Behaviour*> updateList_;  // started, live behaviours; nullptr holes until compaction
    bool updateListHoles_ = false;
    std::vector<Ref<Behaviour>> pendingStart_;
    std::vector<Ref<GameObject>> pendingDestroyObjects_;
    std::vector<Ref<Component>> pendingDestroyComponents_;
    RoutineScheduler routines_;
    std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> systems_;
    // Per phase, in creation order, so a phase's systems run the same way every run.
    std::array<std::vector<SceneSystem*>, std::size(kFramePhases)> systemsByPhase_;
    static inline Scene* active_ = nullptr;
};

}  // namespace engine
