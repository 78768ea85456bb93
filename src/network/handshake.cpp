/*
 * Carries the guest's team to the other side before a network match: one half packs the team, its
 * members, their abilities and the ready signal into messages, the other unpacks them into
 * `Soccer::teamClient`, the opponent slots and `Soccer::match_MP`. The team comes first, during
 * `MP_MATCH_SPAWN`; during `MP_MATCH_GET_DATA` follow the members by ascending index, each ahead
 * of its abilities, and the ready signal last. The handlers of these four check that a message is
 * due before they store it, and call `net::hearPartner` only afterwards. `MP_MessageListen` has to
 * run before any of them can be called.
 */
#include "network/handshake.h"

#include "ai/player.h"
#include "engine/net/link.h"
#include "engine/text/typed_text.h"
#include "network/messages.h"
#include "network/mp_match.h"
#include "network/mp_player.h"
#include "network/session.h"
#include "shell/debug_log.h"
#include "shell/game_state.h"
#include "shell/save/club_names.h"
#include "squad/member.h"
#include "squad/team.h"

using Football::Game_State;

namespace MP_Manager {
namespace {

// The order here is the order of the values in the message, for packing and unpacking alike, so
// both sides need the same one. Swapping two entries on one side only would, for instance, turn
// tackling into passing.
constexpr PerAttribute<int Member::*> shownAttributes{&Member::goalkeeping, &Member::tackling, &Member::passing,
                                                      &Member::shooting,    &Member::strength, &Member::dribbling,
                                                      &Member::skill,       &Member::speed};
constexpr PerAttribute<float Abilities::*> attributeBonuses{
    &Abilities::goalkeeping_bonus, &Abilities::tackling_bonus,  &Abilities::passing_bonus, &Abilities::shooting_bonus,
    &Abilities::strength_bonus,    &Abilities::dribbling_bonus, &Abilities::skill_bonus,   &Abilities::speed_bonus};

template <class Message>
void send(const Message& message)
{
    net::send(Message::id, bodyOf(message));
}

template <class Message>
void listen(void (*handler)(const Message&))
{
    // `Message` is deduced from the handler's parameter. The handler runs after `Deserialize` and
    // `finish` have returned, so a message still being read changes nothing in the game.
    net::setHandler(Message::id, [handler](net::Reader& body) {
        Message message;
        message.Deserialize(body);
        body.finish();
        handler(message);
    });
}

void MP_ClientMemberAbilitiesData_Send(int index, int num, const Abilities& special)
{
    Debug_Log::Out(3,
                   "MP_Manager.MP_ClientMemberAbilitiesData_Send: index = {},  abilityNum  = {}, msg.ability = {}, "
                   "msg.bonus = {}, msg.speed_bonus = {}",
                   index, num, static_cast<int>(special.ability), special.bonus, special.speed_bonus);
    MP_Message_ClientMemberAbilitiesData message{index, num, special.ability, special.bonus};
    std::ranges::transform(attributeBonuses, message.attributeBonuses.begin(),
                           [&](auto field) { return special.*field; });
    send(message);
}

void requireSquadIsAwaited()
{
    // The common gate of the three squad handlers. `match_MP` is tested before it is dereferenced,
    // and once the ready flag is set no further member, ability or ready message passes.
    net::require(Soccer::State == Game_State::MP_MATCH_GET_DATA && Soccer::match_MP &&
                     !Soccer::match_MP->IsReady_Client,
                 "the squad is not expected now");
}

MemberPtr& memberInSlot(int index)
{
    return Team::TeamOpponent_list.at(index)->match_Var.member_MatchOnly;
}

void OnMessageFromClient(const MP_Message_ClientTest& message)
{
    Debug_Log::Out(3, "MP_Manager.OnMessageFromClient: MsgType = {}, int = {}, string = {}, bool = {}", message.id,
                   message.myInt, message.myString, message.myBool);
}

void OnTeamDataFromClient(const MP_Message_ClientTeamData& message)
{
    net::require(Soccer::State == Game_State::MP_MATCH_SPAWN && Soccer::match_MP &&
                     Soccer::match_MP->Name_Client.empty(),
                 "the team is not expected now");

    // The guest's name is shown here as one typed here would be; one with nothing in it that may be typed is none.
    std::string name = shownName(message.name);
    // Has to precede the storing of `Name_Client`: an empty name there means that no team has
    // arrived yet, so storing one would let a second team message through.
    net::require(!name.empty(), "the team has no name");

    Team& guests = *Soccer::teamClient;
    guests.name = std::move(name);
    guests.quality = message.quality;
    guests.formation = guests.formation_AI_Atk = guests.formation_AI_Def = message.formation;

    // A new `Tactic` takes the guest's attack settings, so that they are not written into the one
    // that `Tactic::of` gives.
    const auto tactic = std::make_shared<Tactic>(Tactic::of(message.formation));
    tactic->formation_length_attack = message.formation_length_attack;
    tactic->formation_across_attack = message.formation_across_attack;
    Soccer::match_MP->Tactic_Client = tactic;
    Soccer::match_MP->Name_Client = guests.name;
    net::hearPartner();
    Debug_Log::Out(3, "MP_Manager.OnTeamDataFromClient: name = {}, quality = {}, formation = {}", guests.name,
                   message.quality, message.formation);
}

void OnMemberDataFromClient(const MP_Message_ClientMemberData& message)
{
    requireSquadIsAwaited();
    std::vector<MemberPtr>& squad = Soccer::teamClient->squad;
    // The squad grows by one with each message, so its size is the next index due: with three
    // members in, only 3 passes, and a repeated 2 is refused.
    net::require(message.index == std::ssize(squad), "it is not that slot's turn");

    // The squad and the opponent slot share one `Member`, so the attributes written through
    // `member` below appear in both.
    const MemberPtr& member = memberInSlot(message.index) = squad.emplace_back(std::make_shared<Member>());
    for (std::size_t i = 0; i < shownAttributes.size(); ++i)
        (*member).*shownAttributes[i] = message.attributes[i];
    member->potential = message.potential;
    net::hearPartner();
    Debug_Log::Out(3, "MP_Manager.OnMemberDataFromClient: index = {}, GK = {}", message.index, member->goalkeeping);
}

void OnMemberAbilitiesDataFromClient(const MP_Message_ClientMemberAbilitiesData& message)
{
    requireSquadIsAwaited();
    const std::vector<MemberPtr>& squad = Soccer::teamClient->squad;
    net::require(message.index < std::ssize(squad), "that member has not arrived");

    // `abilityNum` counts from 1, so 2 means entry 1. `emplace` begins with a fresh `Abilities`,
    // so a repeated message for the same number replaces what the earlier one stored.
    Abilities& special = squad[message.index]->specials().at(message.abilityNum - 1)->emplace();
    special.ability = message.ability;
    special.bonus = message.bonus;
    for (std::size_t i = 0; i < attributeBonuses.size(); ++i)
        special.*attributeBonuses[i] = message.attributeBonuses[i];
    net::hearPartner();
    Debug_Log::Out(3, "MP_Manager.OnMemberAbilitiesDataFromClient: index = {}, special = {}", message.index,
                   static_cast<int>(message.ability));
}

void OnReadyFromClient(const MP_Message_ClientReady& message)
{
    requireSquadIsAwaited();
    net::require(std::ssize(Soccer::teamClient->squad) == Team::firstEleven, "the squad is not complete");
    Soccer::match_MP->IsReady_Client = message.isReady;
    net::hearPartner();
}

}

void MP_ClientTeamData_Send(const Team& team, const Tactic& tactic)
{
    send(MP_Message_ClientTeamData{team.name, team.quality, tactic.formation, tactic.formation_length_attack,
                                   tactic.formation_across_attack});
}

void MP_ClientMemberData_Send(int index, const Member& member)
{
    MP_Message_ClientMemberData message{.index = index, .potential = member.potential};
    std::ranges::transform(shownAttributes, message.attributes.begin(), [&](auto field) { return member.*field; });
    // Goes out ahead of the abilities, because the receiver refuses an ability whose member it
    // does not have yet.
    send(message);

    // `num` also moves past specials that are not sent, so it gives the position and not a count:
    // with the first empty and the second set, 2 is sent.
    for (int num = 1; const std::optional<Abilities>* special : member.specials()) {
        if (*special && (*special)->ability != Football::Special::NONE)
            MP_ClientMemberAbilitiesData_Send(index, num, **special);
        ++num;
    }
}

void MP_ClientReady_Send()
{
    // Belongs after the last member, since the receiver accepts it only when the squad numbers
    // exactly `Team::firstEleven`.
    send(MP_Message_ClientReady{});
}

void MP_MessageListen()
{
    listen(OnMessageFromClient);
    listen(OnTeamDataFromClient);
    listen(OnMemberDataFromClient);
    listen(OnMemberAbilitiesDataFromClient);
    listen(OnReadyFromClient);
    // Commands do not pass through `listen`: `MP_Player::onCommand` is registered directly and
    // does its own reading.
    net::setHandler(net::commandId, MP_Player::onCommand);
}

}
