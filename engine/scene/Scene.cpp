/*
 * Takes a scene's objects from creation through start and the per-frame calls to destruction. A
 * behaviour that goes live for the first time waits in pendingStart_ until RunPendingStarts calls
 * its Start and puts it in updateList_, which the frame passes walk. Destroy only queues;
 * FlushDestroyed later runs the callbacks, drops the objects and closes the gaps in updateList_.
 * Callbacks may create, disable or destroy while a pass runs, so the loops work on moved-out
 * queues, snapshots or a count fixed at the start.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <functional>

#include "engine/log/Log.h"
#include "engine/scene/Faults.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// One counter serves all scenes, so objects in different scenes do not share an id.
std::atomic<std::uint64_t> gNextObjectId{1};

// No exception from game code crosses the frame loop: it is logged and the frame goes on.
template <class Fn>
void Guarded(const Component& component, const char* phase, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Faults::Count();
        LogError("Scene", "{} of {} on '{}' failed: {}", phase, component.className(),
                 component.gameObject().name(), e.what());
    }
}

// Lists a parent before its children and siblings in child order; the destruction callbacks follow
// this order.
void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform().children()) CollectSubtree(child->gameObject(), out);
}

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    return (h ^ v) * 0x100000001B3ull + (h << 6) + (h >> 2);
}

// Rounds to steps of 0.0001, so 1.23456 becomes 12346 and tiny differences mostly vanish from the
// hash. Negative values wrap to large unsigned ones and stay distinct.
std::uint64_t Quantize(float v) { return static_cast<std::uint64_t>(std::llround(v * 10000.0)); }

}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    // Queuing the roots is enough, since DestroyNow takes the whole subtree with each.
    for (GameObject* root : rootObjects()) Destroy(*root);
    FlushDestroyed();
    // Members die in reverse order of declaration, so objects still held here would otherwise
    // outlive the systems they may refer to.
    objects_.clear();
    if (active_ == this) active_ = nullptr;
}

GameObject& Scene::NewObject(std::string name, Transform* parent, bool underConstruction) {
    auto object = std::make_shared<GameObject>(*this, std::move(name), gNextObjectId++);
    // Stays valid after the pointer is moved into objects_, and when that vector grows, because
    // the object itself lives on the heap.
    GameObject& ref = *object;
    ref.underConstruction_ = underConstruction;
    objects_.push_back(std::move(object));
    if (parent) {
        ref.transform_.parent_ = parent;
        parent->children_.push_back(&ref.transform_);
        ref.transform_.MarkWorldStale();
    }
    // Comes last, so that the construction flag and the parent link are already in place when
    // activity is worked out.
    ref.RefreshActive();
    return ref;
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) { return NewObject(std::move(name), parent, false); }

GameObject& Scene::CreateObjectUnderConstruction(std::string name, Transform* parent) {
    return NewObject(std::move(name), parent, true);
}

void Scene::FinishConstruction(GameObject& root) {
    std::vector<GameObject*> tree;
    CollectSubtree(root, tree);
    // Cleared on the whole tree before the single refresh at the root, so no object still counts
    // as unfinished when the first callbacks run.
    for (GameObject* object : tree) object->underConstruction_ = false;
    root.RefreshActive();
}

void Scene::Destroy(GameObject& object) {
    if (object.destroyRequested_ || object.destroyed_) return;
    // DestroyNow sets this flag on a whole subtree too, so a callback that destroys a child of a
    // dying object queues nothing.
    object.destroyRequested_ = true;
    pendingDestroyObjects_.emplace_back(object);
}

void Scene::Destroy(Component& component) {
    if (component.destroyRequested_ || component.destroyed_) return;
    component.destroyRequested_ = true;
    pendingDestroyComponents_.emplace_back(component);
}

void Scene::FlushDestroyed() {
    // OnDestroy may destroy more: sweep until nothing is pending.
    while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
        // The queue is moved out because a callback may call Destroy and append to the member
        // while this loop runs. Objects go before components: a component queued along with its
        // object is destroyed by then and its Ref reads as none. The same holds for a child queued
        // after its parent.
        auto objects = std::move(pendingDestroyObjects_);
        pendingDestroyObjects_.clear();
        for (auto& ref : objects) {
            if (GameObject* object = ref.get()) DestroyNow(*object);
        }
        auto components = std::move(pendingDestroyComponents_);
        pendingDestroyComponents_.clear();
        for (auto& ref : components) {
            if (Component* component = ref.get()) DestroyComponentNow(*component);
        }
    }
    if (objectsDirty_) {
        // Destroyed objects are only flagged during the sweep and leave the list here in one pass,
        // which keeps the creation order of the rest.
        objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                      [](const std::shared_ptr<GameObject>& o) { return o->destroyed_; }),
                       objects_.end());
        objectsDirty_ = false;
    }
    CompactUpdateList();
}

void Scene::DestroyNow(GameObject& object) {
    std::vector<GameObject*> tree;
    CollectSubtree(object, tree);
    // Keep every object of the subtree alive until the whole sweep is done.
    std::vector<std::shared_ptr<SceneEntity>> keepAlive;
    for (GameObject* o : tree) {
        o->destroyRequested_ = true;
        keepAlive.push_back(o->shared_from_this());
    }
    // OnDisable runs over the whole subtree before the first OnDestroy. For A with child B the
    // order is disable A, disable B, destroy A, destroy B, with parent and child links still
    // intact.
    for (GameObject* o : tree) {
        for (const auto& c : o->components_) {
            if (c->live_) Guarded(*c, "OnDisable", [&] { c->SetLive(false); });
        }
    }
    for (GameObject* o : tree) {
        for (const auto& c : o->components_) {
            // A component that never had its Awake gets no OnDestroy.
            if (c->awakened_) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
            c->destroyed_ = true;
        }
    }
    // Only the top object has to be taken out of a surviving parent's child list; links inside the
    // subtree are simply cleared below.
    object.transform_.DetachFromParent();
    for (GameObject* o : tree) {
        o->destroyed_ = true;
        o->activeInHierarchy_ = false;
        o->transform_.children_.clear();
        o->transform_.parent_ = nullptr;
        o->transform_.MarkWorldStale();
    }
    objectsDirty_ = true;
}

void Scene::DestroyComponentNow(Component& component) {
    // The erase below may drop the owner's last pointer; this one keeps the component, and so the
    // address compared there, valid until the function returns.
    auto keepAlive = component.shared_from_this();
    if (component.live_) Guarded(component, "OnDisable", [&] { component.SetLive(false); });
    if (component.awakened_) Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
    component.destroyed_ = true;
    auto& list = component.owner_->components_;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const std::shared_ptr<Component>& c) { return c.get() == &component; }),
               list.end());
}

// Going off leaves any entry in pendingStart_ alone. A behaviour switched off and on before its
// Start may thus be queued twice, and RunPendingStarts skips the second entry because started_ is
// set.
void Scene::OnBehaviourLive(Behaviour& behaviour, bool live) {
    if (!live) {
        RemoveFromUpdateList(behaviour);
        return;
    }
    if (behaviour.started_) {
        AddToUpdateList(behaviour);
    } else {
        pendingStart_.emplace_back(behaviour);
    }
}

void Scene::AddToUpdateList(Behaviour& behaviour) {
    // updateSlot_ is the behaviour's index in updateList_, or -1 when it is not listed, so a
    // behaviour is never listed twice.
    if (behaviour.updateSlot_ >= 0) return;
    behaviour.updateSlot_ = static_cast<std::int32_t>(updateList_.size());
    updateList_.push_back(&behaviour);
}

void Scene::RemoveFromUpdateList(Behaviour& behaviour) {
    if (behaviour.updateSlot_ < 0) return;
    // Leaves a hole instead of erasing, because a running ForEachLive would skip a behaviour if
    // later entries moved down.
    updateList_[static_cast<std::size_t>(behaviour.updateSlot_)] = nullptr;
    behaviour.updateSlot_ = -1;
    updateListHoles_ = true;
}

// Closes holes in place and keeps the order: A, hole, C becomes A, C, and C's slot changes from 2
// to 1. The write index never passes the read position. It must not run inside a ForEachLive pass,
// whose index would then point at other entries.
void Scene::CompactUpdateList() {
    if (!updateListHoles_) return;
    std::size_t out = 0;
    for (Behaviour* b : updateList_) {
        if (!b) continue;
        b->updateSlot_ = static_cast<std::int32_t>(out);
        updateList_[out++] = b;
    }
    updateList_.resize(out);
    updateListHoles_ = false;
}

template <class Fn>
void Scene::ForEachLive(Fn&& fn) {
    // Behaviours removed during the pass leave holes; ones added wait for the next pass.
    const std::size_t count = updateList_.size();
    // Goes by index because an added behaviour may make the vector reallocate, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        if (Behaviour* b = updateList_[i]) fn(*b);
    }
}

void Scene::RunPendingStarts() {
    // Repeats until the queue is empty, so behaviours that go live during a Start are started in
    // this same call.
    while (!pendingStart_.empty()) {
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& ref : batch) {
            Behaviour* b = ref.get();
            // One that was switched off while waiting is dropped here; going live again queues it
            // anew.
            if (!b || b->started_ || !b->live_) continue;
            // Set before the call, so a Start that throws is not repeated, and one that switches
            // its behaviour off and on does not queue it again.
            b->started_ = true;
            Guarded(*b, "Start", [&] { b->Start(); });
            // Start may have switched the behaviour off. If it went off and on again it is already
            // listed, and AddToUpdateList leaves it so.
            if (b->live_) AddToUpdateList(*b);
        }
    }
}

void Scene::RunFixedUpdate(float dt) {
    ForEachLive([](Behaviour& b) { Guarded(b, "FixedUpdate", [&] { b.FixedUpdate(); }); });
    RunSystems(FramePhase::FixedStep, dt);
}

void Scene::RunUpdate() {
    ForEachLive([](Behaviour& b) { Guarded(b, "Update", [&] { b.Update(); }); });
}

void Scene::RunRoutines() { routines_.Tick(Time::time(), Time::frameCount()); }

void Scene::RunSystems(FramePhase phase, float dt) {
    // Indexed: a system may create another (of a later phase, or this one: it runs next pass).
    const auto& systems = systemsByPhase_[static_cast<std::size_t>(phase)];
    const std::size_t count = systems.size();
    for (std::size_t i = 0; i < count; ++i) systems[i]->Update(dt);
}

void Scene::RunSystemsUpdate(float dt) {
    for (FramePhase phase :
         {FramePhase::Update, FramePhase::Animation, FramePhase::Navigation, FramePhase::Ui})
        RunSystems(phase, dt);
}

void Scene::RunLateUpdate() {
    ForEachLive([](Behaviour& b) { Guarded(b, "LateUpdate", [&] { b.LateUpdate(); }); });
}

void Scene::DispatchApplicationPause(bool paused) {
    ForEachLive([paused](Behaviour& b) { Guarded(b, "OnApplicationPause", [&] { b.OnApplicationPause(paused); }); });
}

void Scene::DispatchTriggerEnter(GameObject& object, Collider& other) {
    // The copy keeps the components alive and the loop valid if a callback adds or removes some.
    // Each one's state is still checked just before its call.
    const auto snapshot = object.components_;
    for (const auto& c : snapshot) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (b && b->live_ && !b->destroyed_) Guarded(*b, "OnTriggerEnter", [&] { b->OnTriggerEnter(other); });
    }
}

std::vector<Component*> Scene::FindObjectsOfClass(std::string_view className, bool includeInactive) const {
    std::vector<Component*> found;
    for (const auto& object : objects_) {
        if (object->destroyed_ || (!includeInactive && !object->activeInHierarchy_)) continue;
        for (const auto& c : object->components_) {
            if (c->IsClass(className)) found.push_back(c.get());
        }
    }
    return found;
}

GameObject* Scene::Find(std::string_view path) const {
    // For "House/Door1" the root name is "House" and the rest "Door1". Without a slash, substr
    // takes the whole path as the root name.
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& object : objects_) {
        if (object->destroyed_ || object->transform_.parent() || object->name_ != rootName) continue;
        if (slash == std::string_view::npos) return object.get();
        // A root that lacks the rest of the path does not end the search; a later root of the same
        // name is still tried.
        if (Transform* t = object->transform_.Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

GameObject* Scene::FindObjectByName(std::string_view name) const {
    for (const auto& object : objects_) {
        if (!object->destroyed_ && object->activeInHierarchy_ && object->name_ == name) return object.get();
    }
    return nullptr;
}

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (!object->destroyed_ && !object->transform_.parent()) roots.push_back(object.get());
    }
    return roots;
}

std::size_t Scene::objectCount() const {
    return static_cast<std::size_t>(std::count_if(objects_.begin(), objects_.end(),
                                                  [](const auto& o) { return !o->destroyed_; }));
}

// Objects are mixed in creation order, so the same objects created in another order generally hash
// differently. std::hash may vary between standard libraries, so compare only hashes from the same
// build.
std::uint64_t Scene::StateHash() const {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (const auto& object : objects_) {
        if (object->destroyed_) continue;
        h = Mix(h, std::hash<std::string>{}(object->name_));
        // Bit 0 holds the activity and the layer sits above it: an active object on layer 3 gives
        // 7.
        h = Mix(h, (object->activeInHierarchy_ ? 1u : 0u) | (static_cast<std::uint64_t>(object->layer_) << 1));
        const glm::vec3 p = object->transform_.position();
        const glm::quat r = object->transform_.rotation();
        for (float v : {p.x, p.y, p.z, r.w, r.x, r.y, r.z}) h = Mix(h, Quantize(v));
    }
    return Mix(h, Random::State());
}

}  // namespace engine
