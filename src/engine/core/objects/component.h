#pragma once

#include "engine/core/objects/ref.h"
#include "engine/core/objects/routine.h"

#include <cstdint>
#include <memory>
#include <type_traits>

class Object;
struct ComponentKind;

/// Behaviour or looks attached to a scene object. Override the entry points you need, publicly.
///
/// Life cycle: create, enable, start, the per-frame steps, disable, destroy. A kind that must run before others hides
/// `updateOrder` or `startOrder` with a lower number; equals run in the order they were made. Copying a template
/// copy-constructs its components, and their `Ref`s follow into the copy.
class Component : public Tracked {
public:
    static constexpr int updateOrder = 0;
    static constexpr int startOrder = 0;

    Component() = default;
    Component(const Component& original) : Tracked(original), isEnabled_(original.isEnabled_) {}

    /// The object that carries this component. Not yet set in the constructor.
    Object& object() const { return *object_; }

    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an object that is active with all its ancestors.
    bool isShown() const;
    bool hasStarted() const { return hasStarted_; }

    /// Runs the routine at once up to its first wait. It ends when this component's object is deactivated or
    /// destroyed; on an inactive object it does not begin.
    RoutineId run(Routine routine);
    void stop(RoutineId routine);
    void stopRoutines();

    /// Once, active or not: when the whole scene or copy exists, or at once when added to a running scene.
    virtual void onCreate() {}
    /// Whenever the component becomes shown.
    virtual void onEnable() {}
    /// Once, when first shown, before its first per-frame step.
    virtual void start() {}
    /// At every fixed step, before physics.
    virtual void fixedUpdate() {}
    virtual void update() {}
    /// After updates and routines: the animators' turn.
    virtual void animate() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    /// The app goes into the background (true) or comes back (false).
    virtual void onPause(bool /*paused*/) {}
    virtual void onQuit() {}

private:
    friend class Object;
    friend class Stage;

    Object* object_ = nullptr;
    const ComponentKind* kind_ = nullptr;
    std::uint64_t serial_ = 0;
    bool isEnabled_ = true;
    bool isCreated_ = false;
    bool isLive_ = false; ///< Between `onEnable` and `onDisable`.
    bool hasStarted_ = false;
};

/// What the stage knows of a component's class.
struct ComponentKind {
    int updateOrder;
    int startOrder;
    bool hasFixedUpdate, hasUpdate, hasAnimate, hasLateUpdate;
    std::unique_ptr<Component> (*copy)(const Component&);

    template <class T>
    static const ComponentKind& of()
    {
        using Inherited = void (Component::*)();
        static constexpr ComponentKind kind{static_cast<int>(T::updateOrder),
                                            static_cast<int>(T::startOrder),
                                            !std::is_same_v<decltype(&T::fixedUpdate), Inherited>,
                                            !std::is_same_v<decltype(&T::update), Inherited>,
                                            !std::is_same_v<decltype(&T::animate), Inherited>,
                                            !std::is_same_v<decltype(&T::lateUpdate), Inherited>,
                                            &copyOf<T>};
        return kind;
    }

private:
    template <class T>
    static std::unique_ptr<Component> copyOf(const Component& original)
    {
        if constexpr (std::is_copy_constructible_v<T>)
            return std::unique_ptr<Component>(new T(static_cast<const T&>(original)));
        else
            return nullptr;
    }
};
