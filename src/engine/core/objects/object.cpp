/*
 * Implements a scene node: searches by name, its place in the hierarchy and its transform. Changes
 * to activity, parents and components go through `Stage`, which has access to the private fields.
 * The local position, rotation and scale are the source of truth; setters in world space convert
 * to them through the parent. The world matrix is a cache that `markMoved` invalidates downwards
 * and `worldMatrix` rebuilds on demand.
 */
#include "engine/core/objects/object.h"

#include "engine/core/objects/stage.h"
#include "engine/core/objects/stage_state.h"

// Parent, children and components are not copied, and the copy starts inactive with its world
// matrix still to be computed.
Object::Object(const Object& original)
    : Tracked(original), name(original.name), layer(original.layer), localPosition_(original.localPosition_),
      localRotation_(original.localRotation_), localScale_(original.localScale_), isActiveSelf_(original.isActiveSelf_)
{
}

Object::~Object() = default;

void Object::setActive(bool active)
{
    if (isActiveSelf_ == active)
        return;
    isActiveSelf_ = active;
    Stage::instance().refreshActivity(*this);
}

void Object::setParent(Object* parent)
{
    Stage::instance().reparent(*this, parent);
}

void Object::setSiblingIndex(std::size_t index)
{
    std::vector<Object*>& siblings = Stage::instance().siblingsOf(*this);
    std::erase(siblings, this);
    // The index counts the siblings without this object: in A, B, C, moving A to 1 gives B, A, C.
    siblings.insert(siblings.begin() + std::min(index, siblings.size()), this);
}

Object& Object::addChild(std::string childName)
{
    return Stage::instance().create(std::move(childName), this, false);
}

std::string Object::path() const
{
    return parent_ ? parent_->path() + '/' + name : name;
}

Ref<Object> Object::child(std::string_view childPath) const
{
    Ref<Object> found = tryChild(childPath);
    if (!found)
        stage::reportMissing(fmt::format("{}/{}", path(), childPath));
    return found;
}

Ref<Object> Object::tryChild(std::string_view childPath) const
{
    const std::size_t slash = childPath.find('/');
    for (Object* candidate : children_) {
        // With no slash the length is `npos`, so the whole path is compared as one name.
        if (candidate->name != childPath.substr(0, slash))
            continue;
        if (slash == childPath.npos)
            return candidate;
        // A failed search goes on to the next sibling of the same name: with two children "Arm",
        // "Arm/Hand" is found even if just the second has a "Hand".
        if (Ref<Object> found = candidate->tryChild(childPath.substr(slash + 1)))
            return found;
    }
    return {};
}

Ref<Object> Object::tryDescendant(std::string_view descendantName) const
{
    for (Object* candidate : children_) {
        if (candidate->name == descendantName)
            return candidate;
        // A candidate's whole subtree is searched before its next sibling, so a deep match in the
        // first branch wins over a shallow one in the second.
        if (Ref<Object> found = candidate->tryDescendant(descendantName))
            return found;
    }
    return {};
}

std::vector<Component*> Object::componentsBelow() const
{
    std::vector<Component*> all;
    // The lambda receives itself as `self` because it cannot name itself while `auto` is being
    // deduced. An object's own components come before those of its children.
    const auto collect = [&all](const auto& self, const Object& object) -> void {
        for (const auto& component : object.components_)
            all.push_back(component.get());
        for (const Object* next : object.children_)
            self(self, *next);
    };
    collect(collect, *this);
    return all;
}

void Object::attach(std::unique_ptr<Component> component, const ComponentKind& kind)
{
    Stage::instance().attach(*this, std::move(component), kind);
}

void Object::setLocalPosition(Vec3 position)
{
    localPosition_ = position;
    markMoved();
}

void Object::setLocalRotation(Quat rotation)
{
    // Keeping the rotation at unit length lets `setRotation` and `toLocal` use the conjugate as
    // its inverse.
    localRotation_ = glm::normalize(rotation);
    markMoved();
}

void Object::setLocalScale(Vec3 scale)
{
    localScale_ = scale;
    markMoved();
}

Quat Object::rotation() const
{
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vec3 Object::worldScale() const
{
    // Multiplies axis by axis and takes no account of rotations between the levels.
    return parent_ ? parent_->worldScale() * localScale_ : localScale_;
}

void Object::setPosition(Vec3 position)
{
    setLocalPosition(parent_ ? parent_->toLocal(position) : position);
}

void Object::setRotation(Quat rotation)
{
    // Undoes the parent's world rotation, so that `rotation()` multiplies back to the one
    // requested.
    setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Object::lookAt(Vec3 point, Vec3 upHint)
{
    const Vec3 direction = maths::normalized(point - position());
    if (direction != Vec3(0))
        setRotation(maths::lookRotation(direction, upHint));
}

const Mat4& Object::worldMatrix() const
{
    if (hasMoved_) {
        Mat4 local = glm::mat4_cast(localRotation_);
        // Scaling the columns applies the scale before the rotation, along the object's own axes.
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= localScale_[axis];
        local[3] = Vec4(localPosition_, 1);
        // Asking the parent first clears its flag before this one's. An up-to-date object
        // therefore has up-to-date ancestors, which is what lets `markMoved` stop at an object
        // already marked.
        worldMatrix_ = parent_ ? parent_->worldMatrix() * local : local;
        hasMoved_ = false;
    }
    return worldMatrix_;
}

Vec3 Object::toWorld(Vec3 localPoint) const
{
    return worldMatrix() * Vec4(localPoint, 1);
}

// Undoes each level in turn, so that a parent at the origin leaves a point exactly as it was.
Vec3 Object::toLocal(Vec3 worldPoint) const
{
    const Vec3 inParent = parent_ ? parent_->toLocal(worldPoint) : worldPoint;
    Vec3 point = glm::conjugate(localRotation_) * (inParent - localPosition_);
    // A flattened axis cannot be undone, so its coordinate becomes 0 instead of a division by
    // zero.
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = localScale_[axis] == 0 ? 0 : point[axis] / localScale_[axis];
    return point;
}

// Whatever lies below a moved object has been marked with it.
void Object::markMoved()
{
    if (hasMoved_)
        return;
    // Set before the children are visited; they must be marked too, since their matrices contain
    // this one.
    hasMoved_ = true;
    for (Object* next : children_)
        next->markMoved();
}
