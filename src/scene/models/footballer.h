#pragma once

class Object;

namespace scene {

/// Adds a footballer's body as "Rotation/Mesh/Player_Rig_Mesh", with its animator and rig on "Mesh", and returns
/// "Rotation". He faces +z and stands from 1.5 below the parent to about 1.1 above it.
Object& addFootballerFigure(Object& parent);

/// Each makes a template for the match's controller: a whole footballer, his label, and the marks on the pitch.
Object& footballerTemplate();
Object& labelTemplate();
Object& shapeTemplate();
Object& dashedShapeTemplate();

}
