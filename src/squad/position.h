#pragma once

#include "shell/football.h"
#include "squad/fwd.h"

#include <string>
#include <vector>

/// One slot of the user's first eleven: a place in the formation and who plays there.
/// With `matchOnly` an operation works on the match-day copy and leaves the saved eleven alone.
struct Position {
    Football::Pitch_Position pitchPosition{};
    int memberID = 0;
    MemberPtr member; ///< Not saved: `findMembers` looks it up.

    XML_RECORD(Position, pitchPosition, memberID);

    /// Writes the saved eleven into the career archive.
    static void Save();
    /// The saved slots, still without their members; empty unless all eleven can be read.
    static std::vector<Position> Load();

    /// Puts a member into this slot.
    void assign(MemberPtr newMember);

    /// `Soccer::positionsList_MatchOnly` or `Soccer::positionsList`.
    static std::vector<Position>& list(bool matchOnly);
    /// Makes the saved eleven anew: the first eleven of the user's squad in the places of the team's formation.
    static void recreate();
    /// Looks up the member of each saved slot. A slot whose member is gone gets a placeholder, which joins the squad.
    static void findMembers();
    /// Where a member plays; (`NONE`, `NONE`) when he holds no slot.
    static Football::Pitch_Position findPosition(const Member* member, bool matchOnly);
    static bool containsMember(const Member* member, bool matchOnly);
    /// Puts the first eleven entries of the squad into the saved slots, in order.
    static void syncPositionsWithMembers();
    /// Lets two members change places, then refreshes the squad screen. In a match, bringing one on uses up a
    /// substitution. Without `member_swapTo` the other joins the bench.
    static void swapMembers(MemberPtr member_swapFrom, MemberPtr member_swapTo, bool matchOnly);
    /// Gives `newMember` every slot of `oldMember`, and saves.
    static void replaceMember(MemberPtr newMember, const Member* oldMember, bool matchOnly);
};

namespace Soccer {

/// The saved first eleven, in the order of the formation's slots.
inline std::vector<Position> positionsList;
/// Its copy for the match in play, which takes the substitutions. Footballer k plays as the member of slot k.
inline std::vector<Position> positionsList_MatchOnly;

}
