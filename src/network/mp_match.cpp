/*
 * Links the running match with the state shared between the devices. On the host, update copies
 * the state, score and clock into the match object. On the guest, OnDeserialize cleans the names
 * that arrive, and MP_ControlledPlayer turns the received slot numbers into footballers. Both rely
 * on Soccer::match_MP, which update fills in.
 */
#include "network/mp_match.h"

#include "ai/player.h"
#include "engine/text/font.h"
#include "engine/text/typed_text.h"
#include "engine/text/unicode.h"
#include "match/match.h"
#include "network/session.h"
#include "shell/game_state.h"
#include "shell/save/club_names.h"
#include "squad/team.h"

namespace {

constexpr int highestCount = 999;

Ref<Player> inSlot(const Team& team, int slot)
{
    // std::ssize is signed, so a slot of -1 compares as a negative number. That slot, and one
    // beyond the list, gives null, which stands for nobody.
    return slot >= 0 && slot < std::ssize(team.match_Var.players) ? team.match_Var.players[slot] : nullptr;
}

}

void SharedMatch::check() const
{
    net::require(!enumName(Game_State).empty(), "there is no such state");
    net::require(std::max(Name_Server.size(), Name_Client.size()) <= MP_Match::longestName, "a name is too long");
    for (const int count : {Score_Server, Score_Client, match_time})
        net::require(count >= 0 && count <= highestCount, "a score or the clock is out of range");
    // -1 passes because it means that no footballer is meant; firstEleven itself is already one
    // too many.
    for (const int slot :
         {index_player_possession_client, index_player_possession_clientOpposition, index_player_controlled_client})
        net::require(slot >= -1 && slot < Team::firstEleven, "there is no such slot");
}

std::string shownName(std::string_view name)
{
    std::u32string typeable;
    // Works on whole characters rather than bytes, so one that takes several bytes is kept or
    // dropped as a unit.
    for (const char32_t character : unicode::decode(name)) {
        if (typing::isAllowed(character) && fonts::anyDraws(character))
            typeable += character;
    }
    return typing::cleaned(unicode::encode(typeable), Save_EditClubName::longestName);
}

void MP_Match::OnDeserialize(net::Reader& reader, bool initialState)
{
    // The base fills in the fields, so the names can be cleaned only after it.
    Synced::OnDeserialize(reader, initialState);
    Name_Server = shownName(Name_Server);
    Name_Client = shownName(Name_Client);
}

void MP_Match::update()
{
    if (!Soccer::match_MP)
        Soccer::match_MP = this;
    if (!Soccer::isServer)
        return;
    MP_Manager::watchPartner();

    Game_State = Soccer::State;
    // Without a match the score and the clock keep their last values, while the state is still
    // passed on.
    if (const Match* match = Soccer::matchCurrent.get()) {
        Score_Server = match->score_teamPlayer;
        Score_Client = match->score_teamOpponent;
        match_time = match->match_time;
    }
}

void MP_Manager::MP_ControlledPlayer()
{
    if (!Soccer::match_MP || !Soccer::matchCurrent)
        return;

    // The sides are mirrored: the host's is the guest's opponent.
    const MP_Match& shared = *Soccer::match_MP;
    const Ref<Player> hostsCarrier = inSlot(*Soccer::teamOpponent, shared.index_player_possession_clientOpposition);
    Match& match = *Soccer::matchCurrent;
    // The host's carrier wins if both slots are filled: with 4 for the host's side and 7 for the
    // guest's, the host's footballer in slot 4 has the ball. With -1 for both, nobody has it.
    match.playerInPossession =
        hostsCarrier ? hostsCarrier : inSlot(*Soccer::teamPlayer, shared.index_player_possession_client);
    match.playerControl = inSlot(*Soccer::teamPlayer, shared.index_player_controlled_client);
}
