/*
 * Runs a real engine with one empty scene and checks when components receive their lifecycle
 * calls. Each Probe writes entries such as "A.Update" to the journal it is given, and tests step
 * the engine with Frame and then read the entries' order and counts. Hooks set in onUpdate let a
 * test create, disable or destroy objects in the middle of an update pass. A probe without a
 * journal leaves no entries, so what happens before one is assigned does not show.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/app/Engine.h"

namespace {

using test::Journal;
using test::Probe;

class Lifecycle : public ::testing::Test {
protected:
    Journal journal;  // outlives the engine: destruction writes to it
    engine::Engine engine;
    // The initializer uses engine, so this member must stay declared after it.
    engine::Scene& scene = engine.NewEmptyScene("Test");

    // On an active object Awake and OnEnable have already run when the journal is assigned, so
    // journals filled through Spawn begin with Start.
    Probe& Spawn(const std::string& name, const std::string& label = "") {
        auto& probe = scene.CreateObject(name).AddComponent<Probe>();
        probe.journal = &journal;
        probe.label = label;
        return probe;
    }
    void Frame() { engine.Frame(1.0f / 60.0f); }
};

TEST_F(Lifecycle, StartSeesFieldsSetAfterCreationAndRunsBeforeFirstUpdate) {
    Spawn("A", "configured");
    Frame();
    // Awake and OnEnable ran inside AddComponent, before the creator set the label; Start saw it.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"A.Start(configured)", "A.Update"}));
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateActsFromTheNextFrame) {
    Probe& spawner = Spawn("Spawner");
    spawner.onUpdate = [this](Probe& self) {
        // The probe writes its entry before calling the hook, so the count is 1 during the first
        // update and just one child is made.
        if (journal.Count("Spawner.Update") == 1) Spawn("Child", "late");
        (void)self;
    };
    Frame();
    EXPECT_FALSE(journal.Has("Child.Update"));
    EXPECT_FALSE(journal.Has("Child.Start(late)"));
    Frame();
    EXPECT_LT(journal.IndexOf("Child.Start(late)"), journal.IndexOf("Child.Update"));
    EXPECT_EQ(journal.Count("Child.Update"), 1);
}

TEST_F(Lifecycle, DestroyTakesEffectAtEndOfFrameAndRefsReadAsNone) {
    Probe& victim = Spawn("Victim");
    Probe& killer = Spawn("Killer");
    engine::Ref<engine::GameObject> victimRef(victim.gameObject());
    engine::Ref<Probe> probeRef(victim);
    Frame();
    // The hook holds plain references to the victim, which dangle once the object is gone, so only
    // one more Frame may run after this is set.
    killer.onUpdate = [&](Probe&) {
        scene.Destroy(victim.gameObject());
        scene.Destroy(victim.gameObject());  // twice is harmless
        EXPECT_TRUE(victimRef) << "still there until the end of the frame";
    };
    Frame();
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(journal.Count("Victim.OnDestroy"), 1);
    EXPECT_LT(journal.IndexOf("Victim.OnDisable"), journal.IndexOf("Victim.OnDestroy"));
    // Only the killer is left, so the double request removed one object and not two.
    EXPECT_EQ(scene.objectCount(), 1u);
}

TEST_F(Lifecycle, DestroyingAParentTakesItsChildren) {
    auto& parent = scene.CreateObject("Parent");
    auto& child = scene.CreateObject("Child", &parent.transform());
    child.AddComponent<Probe>().journal = &journal;
    engine::Ref<engine::GameObject> childRef(child);
    scene.Destroy(parent);
    // Destroy was called between frames, and the removal is carried out by the end of this one.
    Frame();
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(journal.Has("Child.OnDestroy"));
}

TEST_F(Lifecycle, RemovingABehaviourDuringDispatchIsSafe) {
    Probe& first = Spawn("First");
    Probe& second = Spawn("Second");
    Probe& third = Spawn("Third");
    Frame();
    // Drops the entries of the first frame, so the counts at the end cover the two frames that
    // follow.
    journal.entries.clear();
    engine::Ref<Probe> thirdRef(third);
    // Updates run in creation order here, so First acts while Second and Third are still to come.
    // The Ref guards the third frame, when Third no longer exists.
    first.onUpdate = [&](Probe&) {
        second.setEnabled(false);                        // later in the same pass: skipped
        if (thirdRef) scene.Destroy(*thirdRef);          // still updates this frame, gone after it
    };
    Frame();
    EXPECT_FALSE(journal.Has("Second.Update"));
    EXPECT_TRUE(journal.Has("Third.Update"));
    Frame();
    EXPECT_EQ(journal.Count("Third.Update"), 1);
    EXPECT_EQ(journal.Count("First.Update"), 2);
}

TEST_F(Lifecycle, DeactivatingAnObjectStopsItsSubtreeAndReactivatingResumes) {
    auto& parent = scene.CreateObject("Parent");
    auto& child = scene.CreateObject("Child", &parent.transform());
    child.AddComponent<Probe>().journal = &journal;
    Frame();
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag is untouched. It is inactive through its parent alone, which is why
    // reactivating the parent is enough to resume it.
    EXPECT_TRUE(child.activeSelf());
    Frame();
    EXPECT_EQ(journal.Count("Child.Update"), 1);
    parent.SetActive(true);
    Frame();
    EXPECT_EQ(journal.Count("Child.Update"), 2);
    EXPECT_EQ(journal.Count("Child.Start()"), 1) << "Start runs once";
    EXPECT_EQ(journal.Count("Child.OnDisable"), 1);
    // The first OnEnable ran inside AddComponent before the journal was set, so the one counted
    // here comes from the reactivation.
    EXPECT_EQ(journal.Count("Child.OnEnable"), 1);
}

TEST_F(Lifecycle, ComponentAddedToAnInactiveObjectWaitsForActivationToAwake) {
    auto& object = scene.CreateObject("Sleeper");
    object.SetActive(false);
    // The object is inactive, so Awake is held back and the journal is in place before it runs.
    // That is why all four calls appear below.
    object.AddComponent<Probe>().journal = &journal;
    Frame();
    EXPECT_TRUE(journal.entries.empty());
    object.SetActive(true);
    Frame();
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"Sleeper.Awake", "Sleeper.OnEnable", "Sleeper.Start()",
                                                         "Sleeper.Update"}));
}

TEST_F(Lifecycle, FindObjectsOfTypeSkipsInactiveUnlessAsked) {
    Spawn("On");
    Spawn("Off").gameObject().SetActive(false);
    EXPECT_EQ(scene.FindObjectsOfType<Probe>().size(), 1u);
    // Passing true includes components on inactive objects.
    EXPECT_EQ(scene.FindObjectsOfType<Probe>(true).size(), 2u);
}

}  // namespace
