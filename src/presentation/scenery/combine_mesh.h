#pragma once

#include "engine/core/objects/object.h"
#include "engine/render/material.h"

namespace physics {
class Collider;
}

/// When it is created, merges the meshes of the active objects below it into its own renderer and switches them off.
class CombineMesh : public Component {
public:
    /// The local Euler angles afterwards; all zero keeps the object's own.
    Vec3 forced_rot;
    /// The local scale afterwards.
    Vec3 scale{1};
    bool addMeshCollider = false;
    Ref<physics::Collider> meshCollider;
    float colliderBounce = 0;
    /// Otherwise each merged mesh becomes a sub-mesh.
    bool mergeSubMeshes = true;
    /// What the whole is drawn with: that of the last mesh merged.
    gfx::MaterialRef material;

    void onCreate() override;
};

/// The same in world coordinates, with a sub-mesh for each material. Materials of one name count as one, and a mesh
/// that has not exactly one for each of its sub-meshes is left as it is.
class CombineMeshMaterial : public Component {
public:
    /// The root of what is merged; this component's own object unless another is given.
    Ref<Object> parentObj;
    /// Afterwards the object is given this world position, these world Euler angles and this local scale.
    bool forceTransform = true;
    Vec3 pos, rot, scale{1};

    /// The index of the first material of that name, or -1.
    static int Contains(const std::vector<gfx::MaterialRef>& list, std::string_view name);

    void onCreate() override;
};
