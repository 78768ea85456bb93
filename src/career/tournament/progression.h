#pragma once

/// The rules for who goes on when a stage of the tournament has been played. Both operations give false when the
/// records have lost what the next stage needs; the caller saves the tournament, the calendar and the career.
namespace progression {

/// Settles a qualifying group or tie: sets the next stage, and appends its tie or begins the finals.
[[nodiscard]] bool settleQualifying();
/// Settles the finals group or a knock-out round: sets the next stage and appends its tie.
[[nodiscard]] bool settleFinals();

}
