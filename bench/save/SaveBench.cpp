// Save and load of a realistic store (twelve progress records and two settings) with the key already
// derived, as every save after the first one in a run. Goal: under 5 ms each.
#include <stdlib.h>

#include <benchmark/benchmark.h>

#include "engine/save/SavePackage.h"

namespace {

nlohmann::json ProgressRecords() {
    nlohmann::json list = nlohmann::json::array();
    for (int id = 0; id < 12; ++id)
        list.push_back({{"_ID", id},
                        {"_ID_translate", id + 1},
                        {"_Completed", id % 3 == 0},
                        {"_ID_translate_Gift", 0},
                        {"_Count", 0},
                        {"_Count_Max", 0}});
    return list;
}

class SaveFixture : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        std::string pattern = (std::filesystem::temp_directory_path() / "hm-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        save_ =
            std::make_unique<engine::SavePackage>(engine::SaveSettings{folder_ / "save.dat", "Zq7pLm2xK9"});
        save_->SetRecords("achievementsList", ProgressRecords());
        save_->SetInt("QualitySettings", 2);
        save_->SetFloat("SetupGameSensitivity", 1.3f);
        save_->Save();  // derives the key
    }
    void TearDown(const benchmark::State&) override {
        save_.reset();
        std::filesystem::remove_all(folder_);
    }

protected:
    std::filesystem::path folder_;
    std::unique_ptr<engine::SavePackage> save_;
};

BENCHMARK_F(SaveFixture, Save)(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(save_->Save());
}

BENCHMARK_F(SaveFixture, Load)(benchmark::State& state) {
    for (auto _ : state) {
        save_->Load();
        benchmark::DoNotOptimize(save_->GetInt("QualitySettings", 0));
    }
}

}  // namespace
