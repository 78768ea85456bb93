#pragma once

#include "dsp.h"

#include <map>
#include <string>

namespace synth {

/// Sounds by the names of their files, at any level.
using Catalogue = std::map<std::string, Channels>;

/// The sounds of the pitch and of the interface, in one channel.
Catalogue effects();
/// The playlist, in two.
Catalogue music();

}
