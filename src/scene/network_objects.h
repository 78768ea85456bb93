#pragma once

#include "engine/core/objects/object.h"

// The templates of what a host spawns on both devices.
namespace scene {

Object& networkMatchTemplate();
Object& footballerProxyTemplate();

}
