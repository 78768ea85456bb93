#pragma once

#include "squad/fwd.h"

/// Where a player who joins the user's squad stands in it.
namespace line_up {

/// Gives a player who joins the squad, bought or promoted from the youth team, the place of an empty one: first an
/// empty place of the eleven in his own position, then one on the bench, then one among the reserves. Where none is
/// free he joins the end of the squad, unless the squad list already holds a full squad and a bench of empty places:
/// then he takes an empty place of the eleven in another position, so that empty places never push real players past
/// what the squad screen shows. An empty place of the eleven that he takes is saved at once.
void join(const MemberPtr& newcomer);

}
