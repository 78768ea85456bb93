/*
 * Moves ball-shaped bodies among colliders in fixed steps, and casts rays. Components enlist in
 * the one `World` while enabled, and it holds plain pointers to them. For each simulated body, a
 * step applies gravity and drag, gathers the colliders within reach, advances in short strides
 * with a push out of every overlap after each, and then reports new contacts. Bullet's copy of a
 * collider is made when first needed and made again when the scale changes. The lists of near
 * colliders and contacts are shared by all bodies and refilled for each.
 */
#include "engine/physics/physics.h"

#include "engine/core/clocks.h"
#include "engine/core/log.h"
#include "engine/core/objects/object.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace physics {
namespace {

// Slower impacts do not bounce, so a body at rest does not hop on the speed that gravity adds each
// step.
constexpr float slowestBounce = 2;
/// A body moves at most this share of its radius between two looks, so it cannot pass through the thinnest wall.
constexpr float strideShare = 0.6f;
// Bounds the work of one step. With a radius of 0.1 a stride is 0.06 at most up to 3.84 units of
// travel; beyond that, strides grow longer.
constexpr int mostStrides = 64;

btVector3 toBullet(Vec3 vector)
{
    return {vector.x, vector.y, vector.z};
}

Vec3 fromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

btTransform placedAt(Vec3 position, Quat rotation = maths::noRotation)
{
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), toBullet(position));
}

bool overlap(const Bounds& a, const Bounds& b)
{
    // Bounds that merely touch count as overlapping, so `Bounds::contains` takes in points on the
    // surface.
    return all(lessThanEqual(a.low, b.high)) && all(lessThanEqual(b.low, a.high));
}

/// The deepest overlap of a sphere with one collider.
struct Overlap : btCollisionWorld::ContactResultCallback {
    explicit Overlap(const btCollisionObject& sphere) : sphere(sphere) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper*, int, int) override
    {
        // Bullet's distance is negative inside an overlap. As the depth starts at 0, points that
        // are only close are passed over.
        if (-point.getDistance() > depth) {
            depth = -point.getDistance();
            // Bullet's normal points from the second object to the first. It is turned round when
            // the sphere is second, so it always leads out of the collider.
            normal = fromBullet(point.m_normalWorldOnB) * (first->getCollisionObject() == &sphere ? 1.0f : -1.0f);
        }
        return 0;
    }

    const btCollisionObject& sphere;
    float depth = 0;
    Vec3 normal;
};

}

/// Bullet's copy of a collider's shape, made for one scale.
struct Collider::Body {
    Body(const Shape& form, Vec3 worldScale) : scale(worldScale)
    {
        const Vec3 size = form.size * glm::abs(scale);
        const float radius = std::max(size.x, size.z) / 2;
        switch (form.kind) {
        case Shape::Kind::Box: shape = std::make_unique<btBoxShape>(toBullet(size / 2.0f)); break;
        case Shape::Kind::Sphere: shape = std::make_unique<btSphereShape>(std::max(radius, size.y / 2)); break;
        case Shape::Kind::Capsule:
            // Bullet's height leaves out the round ends: a radius of 0.5 and a height of 2 give 1.
            // A capsule lower than it is wide becomes a sphere.
            shape = std::make_unique<btCapsuleShape>(radius, std::max(size.y - 2 * radius, 0.0f));
            break;
        case Shape::Kind::Triangles: shape = meshShape(form); break;
        }
        object.setCollisionShape(shape.get());
    }

    std::unique_ptr<btCollisionShape> meshShape(const Shape& form)
    {
        // Corners are taken relative to the centre because `placed` puts the object there. The
        // scale keeps its sign, so a mirrored mesh stays mirrored.
        const auto corner = [&](std::size_t index) { return toBullet(((*form.corners)[index] - form.centre) * scale); };
        for (std::size_t first = 0; first + 2 < form.corners->size(); first += 3)
            triangles.addTriangle(corner(first), corner(first + 1), corner(first + 2));
        if (triangles.getNumTriangles() == 0)
            return std::make_unique<btEmptyShape>();
        return std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
    }

    Vec3 scale;
    // Declared before the shape so that it is destroyed after it: a mesh shape refers to these
    // triangles without owning them.
    btTriangleMesh triangles;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
};

/// Bullet finds overlaps and ray hits; with one body and no friction, the response is a line of our own.
class World {
public:
    static World& instance()
    {
        // Never deleted, so components disabled while the program ends can still take themselves
        // off its lists.
        static World& world = *new World;
        return world;
    }

    void step()
    {
        // Goes by index because a contact listener may enable or disable bodies, which would
        // invalidate an iterator.
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            if (bodies[i]->isSimulated)
                move(*bodies[i]);
        }
    }

    std::optional<Hit> raycast(const Ray& ray, float maxDistance, unsigned layers)
    {
        const btTransform from = placedAt(ray.origin), to = placedAt(ray.at(maxDistance));
        btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
        std::optional<Hit> nearest;
        for (Collider* collider : colliders) {
            if (!(layers >> collider->object().layer & 1))
                continue;
            btCollisionObject& target = placed(*collider);
            btCollisionWorld::rayTestSingle(from, to, &target, target.getCollisionShape(), target.getWorldTransform(),
                                            result);
            // The result is shared by all colliders and changes only for a closer hit, so it names
            // this target just when this one is the nearest so far.
            if (result.m_collisionObject == &target)
                nearest = Hit{collider, fromBullet(result.m_hitPointWorld), result.m_closestHitFraction * maxDistance};
        }
        return nearest;
    }

    std::vector<Collider*> colliders;
    std::vector<RigidBody*> bodies;

private:
    World()
    {
        // The general convex test gives rough normals against a box as large as the ground.
        dispatcher_.registerClosestPointsCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereAgainstBox_);
    }

    static btCollisionObject& placed(Collider& collider)
    {
        const Object& object = collider.object();
        if (const Vec3 scale = object.worldScale(); !collider.body_ || collider.body_->scale != scale)
            collider.body_ = std::make_unique<Collider::Body>(collider.shape_, scale);
        // Set on every call, since the object may have moved since the last one.
        collider.body_->object.setWorldTransform(placedAt(object.toWorld(collider.shape_.centre), object.rotation()));
        return collider.body_->object;
    }

    void gatherNear(Vec3 position, float reach)
    {
        const Bounds range{position - reach, position + reach};
        near_.clear();
        for (Collider* collider : colliders) {
            if (collider->isSolid && overlap(range, collider->bounds()))
                near_.emplace_back(collider, &placed(*collider));
        }
    }

    void move(RigidBody& body)
    {
        constexpr float seconds = clocks::fixedStep;
        if (body.usesGravity)
            body.velocity.y -= gravity * seconds;
        // The floor of 0 keeps a strong drag from turning the velocity round.
        body.velocity *= std::max(1 - body.drag * seconds, 0.0f);

        Object& object = body.object();
        Vec3 position = object.position();
        const float travel = length(body.velocity) * seconds;
        // With a radius of 0.5 a stride is at most 0.3, so a travel of 1 takes 4. There is at
        // least one, so a body that does not move is still pushed out and keeps its contacts.
        const int strides = maths::clamp(maths::ceilToInt(travel / (body.radius * strideShare)), 1, mostStrides);
        // Gathered once for all strides, so the reach spans the whole travel, the ball's own
        // radius and one radius more for being pushed about.
        gatherNear(position, travel + 2 * body.radius);

        contacts_.clear();
        for (int stride = 0; stride < strides; ++stride) {
            position += body.velocity * (seconds / strides);
            pushOut(body, position);
        }
        object.setPosition(position);
        // A spin of zero has no axis to turn about.
        if (body.spin != Vec3(0))
            object.setRotation(maths::aboutAxis(length(body.spin) * seconds * maths::radiansToDegrees, body.spin) *
                               object.rotation());
        reportContacts(body);
    }

    void pushOut(RigidBody& body, Vec3& position)
    {
        ballShape_.setUnscaledRadius(body.radius);
        ball_.setCollisionShape(&ballShape_);
        for (const auto& [collider, target] : near_) {
            // Placed anew for each collider, because the push out of the one before has moved the
            // ball.
            ball_.setWorldTransform(placedAt(position));
            Overlap found(ball_);
            world_.contactPairTest(&ball_, target, found);
            if (found.depth <= 0 || !maths::isFinite(found.normal))
                continue;

            position += found.normal * found.depth;
            const float impactSpeed = std::max(-dot(body.velocity, found.normal), 0.0f);
            // Only the speed into the surface changes; motion along it is kept. Falling at 5 onto
            // level ground with a bounce of 0.5 adds 7.5 and leaves 2.5 upwards; at 1 it adds 1
            // and stops.
            body.velocity += found.normal * impactSpeed * (impactSpeed < slowestBounce ? 1 : 1 + collider->bounce);
            // Only the first touch of a collider in a step is kept, with the speed before the
            // response; later strides would show a weaker impact.
            if (std::ranges::count(contacts_, Ref(collider), &Contact::collider) == 0)
                contacts_.push_back({collider, found.normal, impactSpeed});
        }
    }

    // Tells the listener when a touch begins, not while it lasts, by comparing with the step
    // before. The listener is looked up for each contact, since an earlier call may have switched
    // the object off.
    void reportContacts(RigidBody& body)
    {
        for (const Contact& contact : contacts_) {
            if (std::ranges::count(body.touching_, contact.collider) != 0)
                continue;
            if (auto* listener = body.object().tryGet<ContactListener>(); listener && body.object().isActive())
                logging::guarded("a contact", [&] { listener->onContact(contact); });
        }
        body.touching_.clear();
        for (const Contact& contact : contacts_)
            body.touching_.push_back(contact.collider);
    }

    // The order of declaration matters: the dispatcher is built from the configuration, and the
    // world from both and the broadphase.
    btDefaultCollisionConfiguration configuration_;
    btSphereBoxCollisionAlgorithm::CreateFunc sphereAgainstBox_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btCollisionWorld world_{&dispatcher_, &broadphase_, &configuration_};
    btSphereShape ballShape_{1};
    btCollisionObject ball_;
    std::vector<std::pair<Collider*, btCollisionObject*>> near_;
    std::vector<Contact> contacts_;
};

bool Bounds::contains(Vec3 point) const
{
    return overlap(*this, {point, point});
}

Shape Shape::box(Vec3 size, Vec3 centre)
{
    return {Kind::Box, centre, size};
}

Shape Shape::sphere(float radius, Vec3 centre)
{
    return {Kind::Sphere, centre, Vec3(2 * radius)};
}

Shape Shape::capsule(float radius, float height, Vec3 centre)
{
    return {Kind::Capsule, centre, {2 * radius, height, 2 * radius}};
}

Shape Shape::triangles(std::vector<Vec3> corners)
{
    Vec3 low = corners.empty() ? Vec3() : corners.front(), high = low;
    for (const Vec3& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    // The corners stay as given and are shared by copies of the shape. Without corners, centre and
    // size are zero.
    return {Kind::Triangles, (low + high) / 2.0f, high - low, std::make_shared<std::vector<Vec3>>(std::move(corners))};
}

Collider::Collider(Shape shape, float bounce, bool isSolid) : bounce(bounce), isSolid(isSolid), shape_(std::move(shape))
{
}

// Leaves out Bullet's copy, so the new collider makes its own when first placed.
Collider::Collider(const Collider& original)
    : Component(original), bounce(original.bounce), isSolid(original.isSolid), shape_(original.shape_)
{
}

Collider::~Collider() = default;

Bounds Collider::bounds() const
{
    const Mat4& world = object().worldMatrix();
    const Vec3 centre = world * Vec4(shape_.centre, 1);
    Vec3 reach;
    // Adds up how far each half axis reaches once turned and scaled, so the bounds enclose the
    // turned box: a 2 by 2 square turned by 45 degrees reaches 1.41 each way.
    for (int axis = 0; axis < 3; ++axis)
        reach += glm::abs(Vec3(world[axis])) * (shape_.size[axis] / 2);
    return {centre - reach, centre + reach};
}

void Collider::onEnable()
{
    World::instance().colliders.push_back(this);
}

void Collider::onDisable()
{
    // The world does not own its colliders, so a pointer left here would outlive the component.
    std::erase(World::instance().colliders, this);
}

void RigidBody::onEnable()
{
    World::instance().bodies.push_back(this);
}

void RigidBody::onDisable()
{
    std::erase(World::instance().bodies, this);
}

std::optional<Hit> raycast(const Ray& ray, float maxDistance, unsigned layers)
{
    return World::instance().raycast(ray, maxDistance, layers);
}

void step()
{
    World::instance().step();
}

}
