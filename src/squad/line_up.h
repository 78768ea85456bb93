#pragma once

#include "squad/fwd.h"

/// Where a player who joins the user's squad stands in it.
namespace line_up {

/// Gives a player who joins the squad, bought or promoted from the youth team, the place of an empty one: first an
/// empty place of the eleven in his own position, then one on the bench, then one among the reserves. Only where none
/// is free does he join the end of the squad, so that empty places never push real players past what the squad can
/// hold. An empty place of the eleven that he takes is saved at once.
void join(const MemberPtr& newcomer);

}
