#pragma once

#include "engine/core/random.h"
#include "scene/models/mesh_kit.h"
#include "scene/world/island/terrain.h"

class Object;

namespace scene::island {

/// The island while it is being built on. It remembers what ground is taken, so that no tree grows through a roof.
class Site {
public:
    Terrain terrain;
    rng::Stream random{5};

    /// Takes the ground within `radius` of a place, and has the kit build there while the frame lives.
    MeshKit::Frame plot(MeshKit& kit, Vec2 place, float heading, float radius, float scale = 1);
    void take(Vec2 place, float radius);
    bool isFree(Vec2 place, float radius) const;
    /// Lays a winding lane over the ground, through those places.
    void layLane(MeshKit& kit, std::vector<Vec2> places, float width, Color color);

private:
    struct Circle {
        Vec2 centre;
        float radius;
    };

    std::vector<Circle> taken_;
};

/// Gives `object` what the kit has built, shaded so that its faces stay apart in the island's soft light.
Object& show(Object& object, MeshKit& kit);

// What stands still. Each builds into the kit.
void buildStreets(Site& site, MeshKit& kit);
void buildTown(Site& site, MeshKit& kit);
void buildHarbour(Site& site, MeshKit& kit);
void buildBeach(Site& site, MeshKit& kit);
void buildCountryside(Site& site, MeshKit& kit);
/// Fills what is still free, so it comes last.
void plantWoods(Site& site, MeshKit& kit);
void buildOffshore(Site& site, MeshKit& kit);

/// The corners of a loop round the stadium, clockwise, `outwards` from the ring road's centre line.
std::vector<Vec3> ringRoad(float outwards);

/// The cars, the boats, the plane and what turns in the wind, below `moving`.
void authorTraffic(Site& site, Object& moving);
/// The still sea and the moving one.
void authorSea();

}
