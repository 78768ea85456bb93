/*
 * Owns the objects and takes their components through life. `attach` queues or wakes a component,
 * `bringToLife` calls `onCreate` and then enables the shown ones, `startPending` calls `start` and
 * enters them in their step schedules, and `runStep` calls the live ones. Changes of activity pass
 * through `refreshLife`, which marks schedules stale for `runStep` to rebuild. Destruction is
 * deferred: `doom` collects handles and `destroyDoomed` empties them out. Callbacks may change the
 * scene midway, so lists are moved out, copied or rechecked while they are walked.
 */
#include "engine/core/objects/stage_state.h"

#include "engine/core/log.h"
#include "engine/core/objects/routine_runner.h"
#include "engine/core/objects/type_name.h"

#include <algorithm>

namespace {

struct StepEntry {
    const char* name;
    void (Component::*call)();
    bool ComponentKind::*isOverridden;
};

// The order must match `Stage::Step`, because a step's number indexes both this table and
// `schedules_`.
constexpr StepEntry stepEntries[] = {
    {"fixedUpdate", &Component::fixedUpdate, &ComponentKind::hasFixedUpdate},
    {"update", &Component::update, &ComponentKind::hasUpdate},
    {"animate", &Component::animate, &ComponentKind::hasAnimate},
    {"lateUpdate", &Component::lateUpdate, &ComponentKind::hasLateUpdate},
};

// An exception ends only this call: it is logged with the component and entry point, and the
// caller goes on to the next component.
template <class Entry>
void enter(Component& component, const char* entryName, const Entry& entry)
{
    try {
        std::invoke(entry, component);
    } catch (...) {
        logging::reportCurrentException(
            fmt::format("{}::{} of \"{}\"", typeName(typeid(component)), entryName, component.object().path()));
    }
}

template <class Visitor>
void forEachBelow(const Object& object, const Visitor& visit)
{
    visit(object);
    for (const auto& component : object.components())
        visit(*component);
    for (const Object* child : object.children())
        forEachBelow(*child, visit);
}

}

// Never destroyed: components reach for other globals, which may be gone by then. `stage::quit` is the orderly way.
Stage& Stage::instance()
{
    static Stage& stage = *new Stage;
    return stage;
}

template <class Action>
void Stage::forEachScheduleOf(const Component& component, Action action)
{
    for (std::size_t step = 0; step < std::size(stepEntries); ++step) {
        if (component.kind_->*stepEntries[step].isOverridden)
            action(schedules_[step]);
    }
}

bool Stage::isInTemplate(const Object& object)
{
    // Only the root's flag decides, so a branch moved under another root changes sides without any
    // flag of its own changing.
    return object.parent_ ? isInTemplate(*object.parent_) : object.isTemplate_;
}

std::vector<Object*>& Stage::siblingsOf(const Object& object)
{
    return object.parent_ ? object.parent_->children_ : object.isTemplate_ ? templates_ : roots_;
}

Object& Stage::adopt(std::unique_ptr<Object> owned, Object* parent)
{
    Object& object = *owned;
    objects_[&object] = std::move(owned);
    object.parent_ = parent;
    // A template's root is inactive whatever its own flag says, and so is everything below it;
    // that keeps template components from going live.
    object.isActive_ = object.isActiveSelf_ && (parent ? parent->isActive_ : !object.isTemplate_);
    siblingsOf(object).push_back(&object);
    return object;
}

Object& Stage::create(std::string name, Object* parent, bool isTemplate)
{
    std::unique_ptr<Object> object(new Object(std::move(name)));
    object->isTemplate_ = isTemplate;
    object->layer = parent ? parent->layer : 0;
    return adopt(std::move(object), parent);
}

// Each thing's copy gets its anchor before anything is copied, so a handle can follow a target that comes later.
Object& Stage::copy(const Object& original, Object* parent)
{
    Object* made = nullptr;
    build([&] {
        std::vector<ref_detail::Anchor*> anchors;
        forEachBelow(original, [&](const Tracked& thing) {
            thing.anchor_->copy = ref_detail::hold(new ref_detail::Anchor);
            anchors.push_back(thing.anchor_);
        });
        logging::guarded("a copy", [&] { made = &copyBranch(original, parent); });
        // Runs before the failure is thrown below. A link left in place would make later ordinary
        // copies of a handle point at this copy instead of the original.
        for (ref_detail::Anchor* anchor : anchors)
            ref_detail::release(std::exchange(anchor->copy, nullptr));
    });
    if (!made)
        throw std::logic_error(fmt::format("\"{}\" could not be copied", original.path()));
    return *made;
}

Object& Stage::copyBranch(const Object& original, Object* parent)
{
    // Taken before `adopt`: when an object is copied under itself, the new copy joins
    // `original.children_` and must not be copied in turn.
    const std::vector<Object*> children = original.children_;
    Object& object = adopt(std::unique_ptr<Object>(new Object(original)), parent);
    for (const auto& component : original.components_) {
        std::unique_ptr<Component> copied = component->kind_->copy(*component);
        if (!copied)
            throw std::logic_error(typeName(typeid(*component)) + " has no copy constructor");
        attach(object, std::move(copied), *component->kind_);
    }
    for (const Object* child : children)
        copyBranch(*child, &object);
    return object;
}

void Stage::attach(Object& object, std::unique_ptr<Component> owned, const ComponentKind& kind)
{
    Component& component = *object.components_.emplace_back(std::move(owned));
    component.object_ = &object;
    component.kind_ = &kind;
    // Serials rise in order of attachment and break ties between components of equal start or
    // update order.
    component.serial_ = ++lastSerial_;
    if (buildDepth_ > 0)
        unborn_.push_back(&component);
    else
        bringToLife({&component});
}

void Stage::reparent(Object& object, Object* parent)
{
    // Must come before `parent_` changes, since `siblingsOf` finds the old list through it.
    std::erase(siblingsOf(object), &object);
    object.parent_ = parent;
    siblingsOf(object).push_back(&object);
    object.markMoved();
    refreshActivity(object);
}

void Stage::build(const std::function<void()>& author)
{
    ++buildDepth_;
    try {
        author();
    } catch (...) {
        --buildDepth_;
        throw;
    }
    // Only the outermost build wakes components, so a copy made inside an author waits for the
    // rest of the scene. The list is moved out first, because `onCreate` may run a build that
    // fills it anew.
    if (--buildDepth_ == 0)
        bringToLife(std::exchange(unborn_, {}));
}

void Stage::bringToLife(std::vector<Component*> components)
{
    // Components in templates stay dormant: they get no `onCreate`, and so no `onDestroy` either.
    std::erase_if(components, [](const Component* component) { return isInTemplate(*component->object_); });
    std::ranges::stable_sort(components, {}, [](const Component* component) { return component->kind_->startOrder; });
    for (Component* component : components)
        enter(*component, "onCreate", &Component::onCreate);
    // A second pass, so that every component of the batch has had `onCreate` before the first
    // `onEnable`.
    for (Component* component : components) {
        component->isCreated_ = true;
        refreshLife(*component);
    }
}

void Stage::spreadActivity(Object& object, std::vector<Component*>& affected)
{
    const bool isActive = object.isActiveSelf_ && (object.parent_ ? object.parent_->isActive_ : !object.isTemplate_);
    // Nothing below can change if this flag does not. Switching on a parent whose child is itself
    // switched off stops at that child.
    if (object.isActive_ == isActive)
        return;
    object.isActive_ = isActive;
    for (const auto& component : object.components_)
        affected.push_back(component.get());
    for (Object* child : object.children_)
        spreadActivity(*child, affected);
}

// The whole branch has its new flags before any component hears of it.
void Stage::refreshActivity(Object& object)
{
    std::vector<Component*> affected;
    spreadActivity(object, affected);
    for (Component* component : affected) {
        // Routines end when the object goes inactive; `refreshLife` by itself does not stop them.
        if (!component->object_->isActive_)
            routines::stopAllOf(*component);
        refreshLife(*component);
    }
}

void Stage::refreshLife(Component& component)
{
    const bool shouldLive = component.isCreated_ && component.isShown();
    if (component.isLive_ == shouldLive)
        return;

    // Set before the callback, so a callback that changes the flags again compares against the new
    // state.
    component.isLive_ = shouldLive;
    forEachScheduleOf(component, [](Schedule& schedule) { schedule.isCurrent = false; });
    // A component toggled before it starts is queued more than once; `startPending` skips the
    // extra entries.
    if (shouldLive && !component.hasStarted_)
        awaitingStart_.emplace_back(component);
    if (shouldLive)
        enter(component, "onEnable", &Component::onEnable);
    else
        enter(component, "onDisable", &Component::onDisable);
}

void Stage::startPending()
{
    // A `start` may bring more components to life; they form the next batch and start in this same
    // call.
    while (!awaitingStart_.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(awaitingStart_, {});
        // Must precede the sort, which dereferences every handle and would throw on one whose
        // component is gone.
        std::erase(batch, nullptr);
        std::ranges::sort(batch, {}, [](const auto& one) { return std::pair(one->kind_->startOrder, one->serial_); });

        for (const Ref<Component>& component : batch) {
            // One disabled earlier in this batch is skipped, and queued again by `refreshLife`
            // when it is next enabled.
            if (!component->isLive_ || component->hasStarted_)
                continue;
            component->hasStarted_ = true;
            forEachScheduleOf(*component, [&](Schedule& schedule) {
                // Joining the schedules only here keeps a step from reaching a component before
                // its `start`.
                schedule.members.push_back(component.get());
                schedule.isSorted = schedule.isCurrent = false;
            });
            enter(*component, "start", &Component::start);
        }
    }
}

void Stage::runStep(Step step)
{
    Schedule& schedule = schedules_[static_cast<int>(step)];
    if (!std::exchange(schedule.isSorted, true))
        std::ranges::sort(schedule.members, {},
                          [](const Component* one) { return std::pair(one->kind_->updateOrder, one->serial_); });
    // The live list is rebuilt only after a change. Components enabled while the loop below runs
    // therefore wait for the next run of this step, while those disabled meanwhile are caught by
    // the `isLive_` check.
    if (!std::exchange(schedule.isCurrent, true)) {
        schedule.live.clear();
        std::ranges::copy_if(schedule.members, std::back_inserter(schedule.live), &Component::isLive_);
    }

    const StepEntry& entry = stepEntries[static_cast<int>(step)];
    for (Component* component : schedule.live) {
        if (component->isLive_)
            enter(*component, entry.name, entry.call);
    }
}

void Stage::broadcast(const char* entryName, const std::function<void(Component&)>& entry)
{
    // Walks a copy, because a callback may add or move root objects.
    for (const Object* root : std::vector(roots_)) {
        for (Component* component : root->componentsBelow()) {
            if (component->isLive_)
                enter(*component, entryName, entry);
        }
    }
}

void Stage::destroyDoomed()
{
    while (!doomed_.empty()) {
        // `onDestroy` may doom more objects, hence the outer loop. An object doomed twice, or
        // already gone with its parent, reads as empty here.
        for (const Ref<Object>& object : std::exchange(doomed_, {})) {
            if (object)
                destroyNow(*object);
        }
    }
}

void Stage::destroyScene(bool keptObjectsToo)
{
    for (const auto* list : {&roots_, &templates_}) {
        for (Object* root : *list) {
            // Dooming rather than destroying at once leaves the list intact while it is walked;
            // `destroyNow` erases from it.
            if (keptObjectsToo || !root->survivesScenes_)
                doom(root);
        }
    }
    destroyDoomed();
}

void Stage::destroyNow(Object& object)
{
    object.setActive(false);
    for (Component* component : object.componentsBelow()) {
        // Limits `onDestroy` to components that had `onCreate`, and to one call each.
        if (std::exchange(component->isCreated_, false))
            enter(*component, "onDestroy", &Component::onDestroy);
    }
    std::erase(siblingsOf(object), &object);
    release(object);
}

// Frees the branch from the bottom up. Only the top object is unlinked from its siblings, by
// `destroyNow`, so the child lists walked here stay unchanged.
void Stage::release(Object& object)
{
    for (Object* child : object.children_)
        release(*child);
    for (const auto& component : object.components_) {
        if (!component->hasStarted_)
            continue;
        forEachScheduleOf(*component, [&](Schedule& schedule) {
            std::erase(schedule.members, component.get());
            schedule.isCurrent = false;
        });
    }
    // Destroys the object itself, so it has to come last.
    objects_.erase(&object);
}
