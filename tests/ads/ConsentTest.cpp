// The privacy scene: every combination of language, network, stored answer and consent-service
// outcome ends in "Main" with the right verdict, and never waits for ever.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AdsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiTesting.h"
#include "game/ads/ControllerPolicy.h"

namespace {

// Fixture for the privacy scene. It points the generated assets at a folder holding a bare "Main"
// scene and puts the old root back at the end. The old root is read in the initialiser list,
// before the constructor body replaces it. The tests load "Policy", then step frames and watch the
// scene's name to see when and how the player gets through.
class Consent : public test::AdsWorld {
protected:
    Consent() : generated_(engine::GeneratedAssetsRoot()) {
        // A stand-in main menu where the real one is not in the assets.
        const std::filesystem::path root = ProcessFolder() / "scenes-root";
        // Opening an output stream does not create folders, so the directories have to exist
        // before the file is written.
        std::filesystem::create_directories(root / "scenes");
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // scene file is complete before the root is switched.
        std::ofstream(root / "scenes" / "Main.json")
            << R"({"objects": [{"name": "MainMenu", "components": []}]})";
        engine::SetGeneratedAssetsRoot(root);
    }
    ~Consent() override { engine::SetGeneratedAssetsRoot(generated_); }

    // Runs frames until "Main" is loaded or `limit` seconds pass; the seconds it took, or -1.
    double RunToMain(double limit, const std::string& press = "") {
        // Time is counted in sixtieths of a second: a limit of 2 allows 120 frames.
        for (int frame = 0; frame < static_cast<int>(limit * 60); ++frame) {
            Frames(1);
            // Index 30 is the 31st frame, about half a second in. If "Main" arrives earlier, the
            // function has already returned and nothing is pressed.
            if (frame == 30 && !press.empty()) {
                EXPECT_TRUE(engine::ui::PressPath(press)) << press;
            }
            // The index is returned, not the number of frames run, so a change in the very first
            // frame gives 0. Callers therefore test for at least 0 and leave -1 for a timeout.
            if (scene().name() == "Main") return frame / 60.0;
        }
        return -1.0;
    }
    // A panel that does not exist counts as not shown, and so does an active one under an inactive
    // parent.
    bool PanelShown(const std::string& name) {
        engine::GameObject* panel = scene().Find("Policy/" + name);
        return panel && panel->activeInHierarchy();
    }

private:
    std::filesystem::path generated_;
};

TEST_F(Consent, EveryCaseReachesTheMainMenuWithItsVerdict) {
    struct Case {
        const char* name;
        const char* language;
        bool online;
        // -1 stands for no stored answer: the preference is then left unwritten.
        int storedNpa;
        const char* update;  // the consent service's answer to the update
        const char* geography;
        const char* form;   // the answer given on the consent form
        const char* press;  // a button of the privacy scene pressed half a second in
        bool russianPanel;
        bool stateAd;
        int npaAfter;
        double within;  // seconds to "Main" at most
    };
    // In the Russian rows the panel's answer, or the stored one, decides AdmobNPA, and ads are
    // allowed even after a "no" (stateAd true, npaAfter 1). In the other rows the verdict comes
    // from the consent service and AdmobNPA stays -1. The 32 and 92 second limits belong to the
    // rows where the update or the form is never answered.
    const std::vector<Case> cases = {
        {"Russian, first run, yes", "Russian", true, -1, "ok", "EEA", "accept", "Policy/PanelAdnroid/Yes",
         true, true, 0, 2},
        {"Russian, first run, no", "Russian", true, -1, "ok", "EEA", "accept", "Policy/PanelAdnroid/No", true,
         true, 1, 2},
        {"Russian, offline, no", "Russian", false, -1, "ok", "EEA", "accept", "Policy/PanelAdnroid/No", true,
         true, 1, 2},
        {"Russian, answered yes before", "Russian", true, 0, "ok", "EEA", "accept", "", false, true, 0, 1.2},
        {"Russian, answered no before", "Russian", true, 1, "ok", "EEA", "accept", "", false, true, 1, 1.2},
        {"English, offline", "English", false, -1, "ok", "EEA", "accept", "", false, false, -1, 1.2},
        {"English, update error", "English", true, -1, "error", "EEA", "accept", "", false, false, -1, 2},
        {"German, consent not required", "German", true, -1, "ok", "other", "never", "", false, true, -1, 2},
        {"English, form accepted", "English", true, -1, "ok", "EEA", "accept", "", false, true, -1, 5},
        {"English, form declined", "English", true, -1, "ok", "EEA", "decline", "", false, false, -1, 5},
        {"English, form error", "English", true, -1, "ok", "EEA", "error", "", false, false, -1, 5},
        {"English, consent pressed on the form", "English", true, -1, "ok", "EEA", "never",
         "ConsentForm/Panel/Consent", false, true, -1, 2},
        {"English, no update ever", "English", true, -1, "never", "EEA", "accept", "", false, false, -1, 32},
        {"English, nobody answers the form", "English", true, -1, "ok", "EEA", "never", "", false, false, -1,
         92},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset comes first, so the settings below are applied on top of it and a row does not
        // inherit the previous row's answer.
        ResetProcessState();
        UseLanguage(c.language);
        engine::SetInterfacesReachableForTests(c.online);
        engine::Settings::Set("consentUpdate", c.update);
        engine::Settings::Set("consentGeography", c.geography);
        engine::Settings::Set("consentAnswer", c.form);
        if (c.storedNpa != -1) engine::Preferences::Shared().SetInt("AdmobNPA", c.storedNpa);
        ASSERT_TRUE(engine.LoadSceneNow("Policy"));
        Frames(2);
        EXPECT_EQ(PanelShown("PanelAdnroid"), c.russianPanel);
        // The conversion to std::string makes this compare text; two const char pointers would
        // compare addresses.
        EXPECT_EQ(PanelShown("PanelAndroidNotRu"), std::string(c.language) != "Russian");
        EXPECT_FALSE(PanelShown("PanelWebGL") || PanelShown("AppTrackingTransparency"));
        // The extra second lets a slow case return its real time, so the failure shows how late it
        // was. With within = 2 the run lasts up to 180 frames.
        const double took = RunToMain(c.within + 1.0, c.press);
        // Checked apart from the limit below, because the -1 of a timeout would pass an upper
        // bound.
        EXPECT_GE(took, 0.0) << "never reached Main";
        EXPECT_LE(took, c.within);
        EXPECT_EQ(game::ConsertController::_StateAD, c.stateAd);
        // The default of -1 makes an unwritten key read the same as the table's "no answer".
        EXPECT_EQ(engine::Preferences::Shared().GetInt("AdmobNPA", -1), c.npaAfter);
    }
}

TEST_F(Consent, ThePrivacyButtonIsHiddenWhileAdsAreOffAndAsksAgain) {
    // The order matters: the last pass leaves a scene with ads on and a visible button, which the
    // click below uses.
    for (bool stateAd : {false, true}) {
        engine.NewEmptyScene("Main");
        // Set before the component is added, so that the frame that follows already sees the
        // value.
        game::ConsertController::_StateAD = stateAd;
        engine::GameObject& button = scene().CreateObject("PolicyButton");
        button.AddComponent<game::PolicyButton>();
        Frames(1);
        EXPECT_EQ(button.activeSelf(), stateAd);
    }
    UseLanguage("Russian");
    engine::Preferences::Shared().SetInt("AdmobNPA", 0);
    scene().FindObjectOfType<game::PolicyButton>()->_Click();
    // The default here is 0 on purpose: reading -1 proves that the click stored it, while an
    // absent key would give 0.
    EXPECT_EQ(engine::Preferences::Shared().GetInt("AdmobNPA", 0), -1);
    Seconds(1.2);
    ASSERT_EQ(scene().name(), "Policy");
    Frames(2);
    EXPECT_TRUE(PanelShown("PanelAdnroid")) << "the question is asked again";
}

// Visits the scene three times. The first visit stores an accepted form; the second has no
// scripted answer, so a quick arrival can only rest on the stored one; the third follows the reset
// and must stop at the form again.
TEST_F(Consent, AResetForgetsTheAnswerGivenOnTheForm) {
    engine::Settings::Set("consentAnswer", "accept");
    ASSERT_TRUE(engine.LoadSceneNow("Policy"));
    ASSERT_GE(RunToMain(6), 0.0);
    ASSERT_TRUE(game::ConsertController::_StateAD);
    engine::Settings::Set("consentAnswer", "never");
    ASSERT_TRUE(engine.LoadSceneNow("Policy"));
    EXPECT_LE(RunToMain(3), 1.7) << "a stored answer needs no form";
    engine::ads::ConsentSdk::Reset();
    ASSERT_TRUE(engine.LoadSceneNow("Policy"));
    // With the answer set to "never" the form stays open, so it is still there to be counted after
    // two seconds.
    Seconds(2);
    EXPECT_EQ(Count("ConsentForm"), 1) << "asked again after the reset";
}

}  // namespace

namespace {

// A window's frame loop as far as the consent form can tell: not the headless one.
class WindowLikeBackend final : public engine::FrameBackend {
public:
    bool PollEvents() override { return true; }
    void Render(engine::Scene&) override {}
    // A fixed step instead of a measured one, so game time does not depend on the speed of the
    // machine.
    float NextFrameTime() override { return 1.0f / 60.0f; }
};

TEST_F(Consent, InAWindowTheFormWaitsForThePlayersAnswer) {
    engine.SetBackend(std::make_unique<WindowLikeBackend>());
    // The scripted answer is set although it must have no effect here: the backend is what differs
    // from the "form accepted" row above.
    engine::Settings::Set("consentAnswer", "accept");
    ASSERT_TRUE(engine.LoadSceneNow("Policy"));
    // Twice the five seconds in which that row has to reach "Main", so an automatic answer would
    // have shown by now.
    Seconds(10);
    EXPECT_EQ(Count("ConsentForm"), 1) << "nobody answered: no consent is assumed";
    EXPECT_FALSE(game::ConsertController::_StateAD);
    ASSERT_TRUE(engine::ui::PressPath("ConsentForm/Panel/DoNotConsent"));
    EXPECT_GE(RunToMain(2), 0.0);
    EXPECT_FALSE(game::ConsertController::_StateAD) << "refused on the form: ads stay off";
}

}  // namespace
