#pragma once

namespace scene {

/// The game's doors to the outside services, and the local providers behind them. It follows the interface.
void authorServices();

}
