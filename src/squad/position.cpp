/*
 * Keeps the user's eleven tied to the members of his squad, in two lists of slots: the saved one
 * and the match copy, chosen by `matchOnly`. A slot holds both an id and a pointer, and `assign`
 * sets them together. Only the id is saved, and searches compare pointers, so `findMembers` has to
 * run after a load before members can be found in their slots.
 */
#include "squad/position.h"

#include "match/match_day.h"
#include "screens/squad/ratings_screen.h"
#include "screens/squad/squad_screen.h"
#include "squad/member.h"
#include "squad/tactic.h"
#include "squad/team.h"

#include <algorithm>

namespace {

Position* slotOf(const Member* member, bool matchOnly)
{
    for (Position& slot : Position::list(matchOnly))
        if (member && slot.member.get() == member)
            return &slot;
    return nullptr;
}

void substitute(Position& slot, MemberPtr incoming, bool matchOnly)
{
    // The flags must be set before `assign`, which replaces the outgoing member in the slot. Only
    // a match counts the change against `SubsRemaining`.
    if (matchOnly) {
        slot.member->match_Var.subbed = true;
        incoming->match_Var.subbed = false;
        --Soccer::SubsRemaining;
    }
    slot.assign(std::move(incoming));
}

void changePlaces(const MemberPtr& one, const MemberPtr& other, bool matchOnly)
{
    if (matchOnly)
        std::swap(one->match_Var.onBench, other->match_Var.onBench);
    else
        std::swap(one->subs, other->subs);

    // Both slots are looked up before either changes; after the first `assign`, a search for
    // `other` could find the slot he has just been given. When both hold slots they trade places
    // and no substitution is used.
    Position* slotOfOne = slotOf(one.get(), matchOnly);
    Position* slotOfOther = slotOf(other.get(), matchOnly);
    if (slotOfOne && slotOfOther) {
        slotOfOne->assign(other);
        slotOfOther->assign(one);
    } else if (slotOfOne) {
        substitute(*slotOfOne, other, matchOnly);
    } else if (slotOfOther) {
        substitute(*slotOfOther, one, matchOnly);
    }
}

}

void Position::assign(MemberPtr newMember)
{
    // The id is read first, because the move leaves `newMember` null.
    memberID = newMember ? newMember->ID : 0;
    member = std::move(newMember);
}

std::vector<Position>& Position::list(bool matchOnly)
{
    return matchOnly ? Soccer::positionsList_MatchOnly : Soccer::positionsList;
}

void Position::recreate()
{
    const Team& team = *Soccer::teamPlayer;
    Soccer::positionsList.assign(Tactic::slots, {});
    for (int k = 0; k < Tactic::slots; ++k) {
        Soccer::positionsList[k].pitchPosition = Tactic::of(team.formation).place(k);
        if (k < std::ssize(team.squad))
            Soccer::positionsList[k].assign(team.squad[k]);
    }
}

void Position::findMembers()
{
    // Old pointers go first, or `containsMember` would find a member in a slot not yet reached and
    // a placeholder would take his place. For the same reason, an id held by two slots fills the
    // first and gives the second a placeholder.
    for (Position& slot : Soccer::positionsList)
        slot.member = nullptr;

    for (Position& slot : Soccer::positionsList) {
        MemberPtr member = Member::findMember(slot.memberID);
        if (!member || containsMember(member.get(), false))
            member = Soccer::teamPlayer->squad.emplace_back(Team::CreatePlayerNull());
        // The squad and the eleven are saved one after the other, so a starter may still be marked as a substitute.
        member->subs = false;
        slot.assign(std::move(member));
    }
}

Football::Pitch_Position Position::findPosition(const Member* member, bool matchOnly)
{
    const Position* slot = slotOf(member, matchOnly);
    return slot ? slot->pitchPosition
                : Football::Pitch_Position{Football::Pitch_Length::NONE, Football::Pitch_Across::NONE};
}

bool Position::containsMember(const Member* member, bool matchOnly)
{
    return slotOf(member, matchOnly) != nullptr;
}

void Position::syncPositionsWithMembers()
{
    const auto& squad = Soccer::teamPlayer->squad;
    // With too few members the slots stay as they are, since the loop would read past the end of
    // the squad.
    if (squad.size() < Soccer::positionsList.size())
        return;
    for (std::size_t k = 0; k < Soccer::positionsList.size(); ++k)
        Soccer::positionsList[k].assign(squad[k]);
}

void Position::swapMembers(MemberPtr member_swapFrom, MemberPtr member_swapTo, bool matchOnly)
{
    if (member_swapTo)
        changePlaces(member_swapFrom, member_swapTo, matchOnly);
    else
        member_swapFrom->subs = true;

    if (matchOnly)
        GUI_Manager::screen_Squad_Ratings(false);
    else
        GUI_Manager::screen_Squad();
}

// A null `oldMember` matches every slot that has no member.
void Position::replaceMember(MemberPtr newMember, const Member* oldMember, bool matchOnly)
{
    for (Position& slot : list(matchOnly))
        if (slot.member.get() == oldMember)
            slot.assign(newMember);
    Save();
}
