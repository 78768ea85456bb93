#pragma once

#include "menus/rows/member_row.h"

/// One player on the transfer market.
class Row_Transfers_Script : public Row_Member_Script {
public:
    void show(const Member& member);

    /// Asks for the player's card.
    void OnClick_Button();
};
