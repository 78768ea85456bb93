#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>
#include <utility>

class Tracked;

/// Thrown when an empty handle is used.
class EmptyHandle : public std::logic_error {
public:
    explicit EmptyHandle(const std::type_info& wanted);
};

namespace ref_detail {

/// What a thing and its handles share; it outlives the thing for as long as a handle does.
struct Anchor {
    Tracked* target = nullptr;
    Anchor* copy = nullptr; ///< While a template is being copied: the anchor of this thing's copy.
    int holders = 0;
};

inline Anchor* hold(Anchor* anchor)
{
    if (anchor)
        ++anchor->holders;
    return anchor;
}

void release(Anchor* anchor);
[[noreturn]] void throwEmpty(const std::type_info& wanted);

}

/// The base of whatever a `Ref` can point at: scene objects and their components.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked& original);
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

private:
    template <class>
    friend class Ref;
    friend class Stage;

    ref_detail::Anchor* anchor_;
};

/// A handle to a scene object or a component. It reads as empty once that is destroyed, and using it then throws.
/// `T` may be only declared where the handle is merely stored, copied or tested.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : anchor_(target ? ref_detail::hold(static_cast<const Tracked*>(target)->anchor_) : nullptr) {}
    Ref(T& target) : Ref(&target) {}

    /// A handle inside a template that is being copied follows its target into the copy.
    Ref(const Ref& other)
        : anchor_(ref_detail::hold(other.anchor_ && other.anchor_->copy ? other.anchor_->copy : other.anchor_))
    {
    }
    Ref(Ref&& other) noexcept : anchor_(std::exchange(other.anchor_, nullptr)) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : anchor_(ref_detail::hold(other.anchor_))
    {
    }

    ~Ref()
    {
        if (anchor_)
            ref_detail::release(anchor_);
    }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(anchor_, other.anchor_);
        return *this;
    }

    /// The target, or null.
    T* get() const { return static_cast<T*>(tracked()); }
    explicit operator bool() const { return tracked() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!*this)
            ref_detail::throwEmpty(typeid(T));
        return *get();
    }

    bool operator==(const Ref& other) const { return tracked() == other.tracked(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class>
    friend class Ref;

    Tracked* tracked() const { return anchor_ ? anchor_->target : nullptr; }

    ref_detail::Anchor* anchor_ = nullptr;
};
