#pragma once

class Object;

namespace scene {

/// Makes everything below, and returns the object "Soccer", which carries the pitch.
Object& authorWorld();

/// The match's cameras and those of the interface.
void authorCameras();
/// The sky, the sun and the moon.
void authorSky();
/// The ground, the markings, the flags and the goals, below `soccer`.
void authorPitch(Object& soccer);
/// The two goals with their colliders, below `pitch`.
void authorGoals(Object& pitch);
/// The stands with their crowd, their roofs and the floodlights.
void authorStadium();
/// The land, the water and all that stands and moves on them.
void authorIsland();

/// The height of the pitch and of the land round it.
inline constexpr float groundLevel = -0.5f;

/// A likeness of the pitch, for the tactics board: nothing collides with it.
Object& addPitchModel(Object& parent);

}
