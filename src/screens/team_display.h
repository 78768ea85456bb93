#pragma once

#include "squad/fwd.h"

#include <string>

namespace GUI_Manager {

/// For showing only: a side that is found nowhere, named by its id and in plain colours.
TeamPtr standInFor(const std::string& id);
/// The team with that id, or else a stand-in.
TeamPtr teamOrStandIn(const std::string& id);

}
