#pragma once

#include "engine/core/maths.h"
#include "engine/core/objects/component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A named node of the scene: a place in space, children and components. `stage` makes, finds and destroys them.
class Object final : public Tracked {
public:
    std::string name;
    int layer = 0; ///< 0 to 31: cameras choose the layers they draw. A new child starts on its parent's.

    ~Object() override;

    /// The object's own flag.
    bool isActiveSelf() const { return isActiveSelf_; }
    /// Active together with all its ancestors.
    bool isActive() const { return isActive_; }
    void setActive(bool active);

    /// Null for a root.
    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    /// Moves under another parent (null: the root) as its last child, keeping the local position, rotation and scale.
    void setParent(Object* parent);
    /// Moves among its siblings; an index past the end makes it the last.
    void setSiblingIndex(std::size_t index);
    /// Makes a child.
    Object& addChild(std::string childName);
    /// "Root/Parent/Name".
    std::string path() const;

    /// The child at "Name" or "Child/Grandchild", active or not. A missing one is reported and gives an empty handle.
    Ref<Object> child(std::string_view childPath) const;
    /// The same for a child that may be absent.
    Ref<Object> tryChild(std::string_view childPath) const;
    /// The first object of that name anywhere below, active or not; empty when there is none.
    Ref<Object> tryDescendant(std::string_view descendantName) const;

    /// Attaches a new component, constructed from the arguments.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments)
    {
        T* component = new T(std::forward<Arguments>(arguments)...);
        attach(std::unique_ptr<Component>(component), ComponentKind::of<T>());
        return *component;
    }

    /// The first component that is a `T`, or null. For per-frame code and for interfaces that are not components.
    template <class T>
    T* tryGet() const
    {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    /// The first component that is a `T`; an empty handle when there is none.
    template <class T>
    Ref<T> get() const
    {
        return tryGet<T>();
    }

    /// The first `T` on this object or below it, depth first, active or not.
    template <class T>
    Ref<T> getBelow() const
    {
        Ref<T> found = get<T>();
        for (std::size_t i = 0; !found && i < children_.size(); ++i)
            found = children_[i]->getBelow<T>();
        return found;
    }

    /// Every `T` on this object or below it, depth first, active or not.
    template <class T>
    std::vector<Ref<T>> getAllBelow() const
    {
        std::vector<Ref<T>> all;
        for (Component* component : componentsBelow()) {
            if (T* found = dynamic_cast<T*>(component))
                all.emplace_back(found);
        }
        return all;
    }

    /// The first `T` on this object or on its nearest ancestor that has one.
    template <class T>
    Ref<T> getAbove() const
    {
        const Ref<T> found = get<T>();
        return found || !parent_ ? found : parent_->getAbove<T>();
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    std::vector<Component*> componentsBelow() const;

    // Relative to the parent.
    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEuler() const { return maths::toEuler(localRotation_); }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalEuler(Vec3 degrees) { setLocalRotation(maths::fromEuler(degrees)); }
    void setLocalScale(Vec3 scale);

    // In the world.
    Vec3 position() const { return parent_ ? Vec3(worldMatrix()[3]) : localPosition_; }
    Quat rotation() const;
    Vec3 euler() const { return maths::toEuler(rotation()); }
    /// The product of the scales down to this object.
    Vec3 worldScale() const;
    Vec3 right() const { return rotation() * maths::right; }
    Vec3 up() const { return rotation() * maths::up; }
    Vec3 forward() const { return rotation() * maths::forward; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEuler(Vec3 degrees) { setRotation(maths::fromEuler(degrees)); }
    /// Turns +z towards a point; a point at the object itself changes nothing.
    void lookAt(Vec3 point, Vec3 upHint = maths::up);

    const Mat4& worldMatrix() const;
    Vec3 toWorld(Vec3 localPoint) const;
    Vec3 toLocal(Vec3 worldPoint) const;

private:
    friend class Stage;

    explicit Object(std::string objectName) : name(std::move(objectName)) {}
    Object(const Object& original);

    void attach(std::unique_ptr<Component> component, const ComponentKind& kind);
    void markMoved();

    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_;
    Quat localRotation_ = maths::noRotation;
    Vec3 localScale_{1};
    mutable Mat4 worldMatrix_;
    mutable bool hasMoved_ = true;
    bool isActiveSelf_ = true;
    bool isActive_ = false;
    bool isTemplate_ = false; ///< Set on a template's root.
    bool survivesScenes_ = false;
};
