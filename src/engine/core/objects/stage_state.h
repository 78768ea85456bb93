#pragma once

#include "engine/core/objects/object.h"

#include <functional>
#include <unordered_map>

/// The engine's own side of the scene: it owns the objects and drives their components through the life cycle.
class Stage {
public:
    /// The per-frame entry points.
    enum class Step { FixedUpdate, Update, Animate, LateUpdate, Count };

    static Stage& instance();

    Object& create(std::string name, Object* parent, bool isTemplate);
    Object& copy(const Object& original, Object* parent);
    void attach(Object& object, std::unique_ptr<Component> component, const ComponentKind& kind);
    void reparent(Object& object, Object* parent);
    void build(const std::function<void()>& author);

    const std::vector<Object*>& roots() const { return roots_; }
    std::vector<Object*>& siblingsOf(const Object& object);

    /// Carries a change of an object's flag or parent down its branch.
    void refreshActivity(Object& object);
    /// Enables or disables a component whose flags have changed.
    void refreshLife(Component& component);

    void startPending();
    void runStep(Step step);
    /// Calls `entry` on every shown component.
    void broadcast(const char* entryName, const std::function<void(Component&)>& entry);

    void doom(const Ref<Object>& object) { doomed_.push_back(object); }
    void destroyDoomed();
    void keepAcrossScenes(Object& root) { root.survivesScenes_ = true; }
    void destroyScene(bool keptObjectsToo);

private:
    struct Schedule {
        std::vector<Component*> members; ///< Every started component that has this step, in running order.
        std::vector<Component*> live;    ///< Those of them that were shown when last looked at.
        bool isSorted = true;
        bool isCurrent = true;
    };

    template <class Action>
    void forEachScheduleOf(const Component& component, Action action);
    static bool isInTemplate(const Object& object);
    static void spreadActivity(Object& object, std::vector<Component*>& affected);

    Object& adopt(std::unique_ptr<Object> object, Object* parent);
    Object& copyBranch(const Object& original, Object* parent);
    void bringToLife(std::vector<Component*> components);
    void destroyNow(Object& object);
    void release(Object& object);

    std::unordered_map<const Object*, std::unique_ptr<Object>> objects_;
    std::vector<Object*> roots_;
    std::vector<Object*> templates_;
    std::vector<Component*> unborn_; ///< Made by a build that has not returned yet.
    std::vector<Ref<Component>> awaitingStart_;
    std::vector<Ref<Object>> doomed_;
    Schedule schedules_[static_cast<int>(Step::Count)];
    std::uint64_t lastSerial_ = 0;
    int buildDepth_ = 0;
};
