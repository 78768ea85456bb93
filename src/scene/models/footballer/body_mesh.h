#pragma once

#include "presentation/footballer/body.h"

namespace scene::footballer {

/// The skinned body with each of its haircuts.
const std::vector<FootballerBody::Variant>& bodyMeshes();

}
