#pragma once

class Object;

namespace gfx {
class ParticleSystem;
}

namespace scene {

/// Tongues of fire, `size` high, that rise from the object while they play.
gfx::ParticleSystem& addFlames(Object& object, float size);

}
