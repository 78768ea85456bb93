#pragma once

#include "engine/core/maths.h"
#include "engine/core/objects/component.h"

#include <memory>
#include <optional>
#include <vector>

/// One rolling sphere among colliders that are moved by hand, and rays that pick those colliders.
namespace physics {

inline constexpr float gravity = 9.81f;

/// A box along the world's axes.
struct Bounds {
    Vec3 low, high;

    /// The faces count as inside.
    bool contains(Vec3 point) const;
};

/// A collider's form, in the space of its object; it follows the object's position, rotation and scale.
struct Shape {
    enum class Kind { Box, Sphere, Capsule, Triangles };

    Kind kind = Kind::Box;
    Vec3 centre;
    Vec3 size{1};
    std::shared_ptr<const std::vector<Vec3>> corners; ///< Three to a triangle.

    static Shape box(Vec3 size, Vec3 centre = {});
    static Shape sphere(float radius, Vec3 centre = {});
    /// Upright; `height` includes both caps.
    static Shape capsule(float radius, float height, Vec3 centre = {});
    static Shape triangles(std::vector<Vec3> corners);
};

/// Something the ball bounces off and rays can hit, for as long as it is shown. There is no friction.
class Collider : public Component {
public:
    /// Of the impact speed, the share that the ball keeps. Below an impact speed of 2 nothing bounces.
    float bounce = 0;
    /// A collider that is not solid lets the ball through; rays still hit it.
    bool isSolid = true;

    explicit Collider(Shape shape, float bounce = 0, bool isSolid = true);
    Collider(const Collider& original);
    ~Collider() override;

    const Shape& shape() const { return shape_; }
    /// Where it is now, shown or not.
    Bounds bounds() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class World;
    struct Body;

    Shape shape_;
    std::unique_ptr<Body> body_;
};

/// A sphere that gravity, drag, impulses and colliders move. Writing its object's position moves it at once.
class RigidBody : public Component {
public:
    float mass = 1;
    float radius = 0.25f;
    /// Each fixed step takes `drag * step` of the velocity away.
    float drag = 0.75f;
    bool usesGravity = true;
    /// While false, the body is neither moved nor touched, and keeps its velocity.
    bool isSimulated = true;
    Vec3 velocity;
    Vec3 spin; ///< Radians a second about each of the world's axes.

    void addImpulse(Vec3 impulse) { velocity += impulse / mass; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class World;

    std::vector<Ref<Collider>> touching_;
};

struct Contact {
    Ref<Collider> collider;
    Vec3 normal;       ///< From the collider towards the body.
    float impactSpeed; ///< Along the normal.
};

/// Implemented by a component beside a `RigidBody` that wants to hear when the body starts touching a collider.
class ContactListener {
public:
    virtual void onContact(const Contact& contact) = 0;

protected:
    ~ContactListener() = default;
};

/// Where a ray meets a collider, and how far from its origin.
struct Hit {
    Ref<Collider> collider;
    Vec3 point;
    float distance;
};

/// The nearest shown collider along the ray, among objects whose layer's bit is set in `layers`.
std::optional<Hit> raycast(const Ray& ray, float maxDistance = 10000, unsigned layers = ~0u);

/// Moves every body by one fixed step, then reports the contacts that began in it.
void step();

}
