#pragma once

#include "engine/animation/controller.h"

namespace scene::footballer {

/// The states of a footballer's animator and the ways between them.
const std::shared_ptr<const anim::Controller>& controller();

}
