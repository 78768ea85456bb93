#include "network/session.h"

#include "ai/player.h"
#include "engine/core/objects/stage.h"
#include "engine/net/discovery.h"
#include "engine/net/link.h"
#include "engine/system/config.h"
#include "engine/ui/graphics/text.h"
#include "match/ball/ball.h"
#include "match/line_up.h"
#include "match/markers.h"
#include "match/match.h"
#include "menus/widgets/message_bottom.h"
#include "menus/widgets/move.h"
#include "network/handshake.h"
#include "network/mp_match.h"
#include "network/spawner.h"
#include "screens/bars.h"
#include "screens/hud/scoreboard.h"
#include "screens/notices.h"
#include "shell/debug_log.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_data.h"
#include "shell/texts/strings.h"
#include "squad/member.h"
#include "squad/tactic.h"
#include "squad/team.h"

using Football::Game_State;

void Soccer::DespawnMatchMP()
{
    if (const Ref<MP_Match> old = std::exchange(match_MP, nullptr)) {
        old->object().setActive(false);
        stage::destroy(old->object());
    }
}

namespace MP_Manager {
namespace {

constexpr float wifiNoticeSeconds = 3;
/// As long as the other notices at the bottom that the player must not miss.
constexpr float tellingSeconds = 3;

net::Discovery discovery;
/// The guest has heard a host since it began to join, and ignores any other.
bool clientReceivedBroadcast = false;
/// The slot of the first eleven that the guest sends next.
int playerIndex = 0;
/// The minute that the guest's clock last showed. It outlives a network game.
int match_time_prev = 0;

/// The host restarts its hosting, without its user having left: a guest that waits for the place may keep its link.
bool isHostingAgain = false;

void leavePractice()
{
    Soccer::isServer = false;
    net::stop(isHostingAgain);
    Soccer::DespawnBall();
    Soccer::DespawnMatchMP();
    Soccer::HidePlayerMarkers();
    MP_Spawner::defineKinds();
}

/// Sends the user back to the hub, who would otherwise wait for a partner that can never come.
void giveUp(std::string_view what)
{
    Debug_Log::Out(4, Debug_Log::RED, "MP_Manager: cannot {}", what);
    GUIMessage_Bottom_Script::addMessage(Strings::getString("S_MP_Unavailable"), tellingSeconds);
    Soccer::post(Game_State::MP_QUIT);
}

/// Whether the host's friendly is still to be played out: from the guest's arrival until the final whistle.
bool isBeforeFullTime()
{
    const Game_State state = Soccer::State;
    return (state >= Game_State::MATCH_INIT && state < Game_State::MATCH_OVER_INIT) ||
           (state >= Game_State::MP_HOST && state < Game_State::MP_QUIT);
}

/// Whether the host is still waiting for its guest's team and eleven, and has not begun the friendly.
bool isBeforeKickOff(Game_State state)
{
    return state == Game_State::MP_HOST || state == Game_State::MP_MATCH_SPAWN ||
           state == Game_State::MP_MATCH_GET_DATA;
}

void StartHost()
{
    Debug_Log::Out(3, "MP_NetworkManagerHUD.StartHost: starting as host/server");
    if (!net::startServer(config::number("network.game_port")))
        giveUp("open the game's port");
    else if (!discovery.startBroadcasting(config::text("network.discovery_address"),
                                          config::number("network.discovery_port")))
        giveUp("broadcast to the discovery address");
}

void StartClient()
{
    Debug_Log::Out(3, "MP_NetworkManagerHUD.StartClient: starting as client");
    if (!discovery.startListening(config::number("network.discovery_port")))
        giveUp("open the discovery port");
}

void StopHost()
{
    if (discovery.isRunning()) {
        discovery.stop();
        Debug_Log::Out(3, "MP_NetworkManagerHUD.StopHost: stop broadcasting");
    }
    net::stop(isHostingAgain);
    Debug_Log::Out(3, "MP_NetworkManagerHUD.StopHost: stop host");
}

void OnReceivedBroadcast(const std::string& fromAddress)
{
    if (clientReceivedBroadcast)
        return;
    clientReceivedBroadcast = net::startClient(fromAddress, config::number("network.game_port"));
    net::followHost();
}

/// The Wi-Fi notice, once a run; after it the role's own message.
void showNotices(GUIMove_Script& message)
{
    using namespace GUI_Manager;
    if (!std::exchange(Message_MP_WifiOnly_shown, true))
        showBriefly(Message_MP_WifiOnly_Move, wifiNoticeSeconds);
    if (!Message_MP_WifiOnly_Move->object().isActive() && !message.object().isActive())
        message.Move(true);
}

// The guest comes from a practice, which shows only some of the footballers and may have a camera of its own.
void lineUpGuest()
{
    using namespace Soccer;
    matchCurrent = std::make_shared<Match>();
    matchCurrent->type = Football::Match_Type::FRIENDLY;
    teamPlayer->initPlayers();
    teamOpponent->initPlayers();
    teamPlayer->assignMemberToPlayers(false);
    ShowOnPitchPlayers(true);
    HidePlayerMarkers();
}

void sendNextMember()
{
    const MemberPtr& member = Team::TeamPlayer_list.at(playerIndex)->match_Var.member_MatchOnly;
    MP_ClientMemberData_Send(playerIndex, member ? *member : Member());
    if (++playerIndex == Team::firstEleven)
        MP_ClientReady_Send();
}

/// The host's state paces what the guest sends.
void continueHandshake(MP_Match& shared)
{
    if (shared.Game_State == Game_State::MP_MATCH_SPAWN && shared.Name_Client.empty()) {
        shared.Name_Client = Soccer::teamPlayer->name; // Only a mark of the guest's own, until the host confirms it.
        MP_ClientTeamData_Send(*Soccer::teamPlayer, Tactic::of(Soccer::saveData.formation));
        lineUpGuest();
    }
    if (shared.Game_State == Game_State::MP_MATCH_GET_DATA && playerIndex < Team::firstEleven)
        sendNextMember();
    if (shared.Game_State == Game_State::MP_MATCH_INIT ||
        (shared.Game_State >= Game_State::MATCH_INIT && shared.Game_State <= Game_State::SHOW_ADS))
        net::settle();
}

void mirrorScoreboard(const MP_Match* shared)
{
    using namespace GUI_Manager;
    const auto number = [&](int SharedMatch::*field) { return shared ? std::to_string(shared->*field) : ""; };
    Score_TeamHome_text->text = shared ? shared->Name_Server : "";
    // The guest's own name as it stands here, whatever the host makes of it.
    Score_TeamAway_text->text = shared && !shared->Name_Client.empty() ? Soccer::teamPlayer->name : "";
    Score_Home_text->text = number(&SharedMatch::Score_Server);
    Score_Away_text->text = number(&SharedMatch::Score_Client);
    if (!shared)
        Time_played_text->text.clear();
    else if (shared->match_time != std::exchange(match_time_prev, shared->match_time))
        Time_played_text->text = std::to_string(shared->match_time);
}

}

void watchPartner()
{
    if (!net::isLost() || !isBeforeFullTime())
        return;
    // A stranger that went before the host began a friendly for it, or that did not finish joining in time, is no
    // partner lost: the host waits for the next. A guest that went while the host was making their friendly is one.
    const bool isStranger = Soccer::State == Game_State::MP_HOST || net::wasSentAway();
    if (Soccer::isServer && isBeforeKickOff(Soccer::State) && isStranger) {
        Debug_Log::Out(3, "MP_Manager: a guest that never joined has gone");
        Soccer::post(Game_State::MP_HOST_INIT);
        return;
    }
    // A guest that its host never began a friendly with was never let in.
    const bool hasJoined = Soccer::isServer || Soccer::match_MP;
    Debug_Log::Out(4, Debug_Log::RED, "MP_Manager: {}", hasJoined ? "the other player has gone" : "no host let it in");
    net::stop(); // Told once.
    GUIMessage_Bottom_Script::addMessage(Strings::getString(hasJoined ? "S_MP_PartnerGone" : "S_MP_Unavailable"),
                                         tellingSeconds);
    // As the menu's Leave does.
    GUI_Manager::sideBars_Off();
    Game_GlobalVar::gamePaused_Override = false;
    Soccer::post(Game_State::MP_QUIT);
}

bool isHostingOrJoining()
{
    return Soccer::isServer || (Soccer::State >= Game_State::MP_HOST_INIT && Soccer::State < Game_State::MP_QUIT);
}

void MP_HostInit()
{
    isHostingAgain = true;
    if (Soccer::isServer)
        Soccer::LeaveFriendly(); // Of a guest that went before it began.
    leavePractice();
    isHostingAgain = false;
    StartHost();
}

void MP_Host()
{
    showNotices(*GUI_Manager::Message_MP_Wait_Move);

    // Once a guest is let in, a second one hears nothing and waits; the host greets again once it hosts on without it.
    if (net::isConnected() && !Soccer::isServer) {
        Soccer::isServer = true;
        discovery.stop();
        MP_Spawner::SpawnMatch();
        MP_MessageListen();
    }
    discovery.poll();
    if (Soccer::match_MP)
        Soccer::post(Game_State::MP_MATCH_SPAWN);
}

void MP_JoinInit()
{
    leavePractice();
    clientReceivedBroadcast = false;
    playerIndex = 0;
    StartClient();
}

void MP_Join()
{
    showNotices(*GUI_Manager::Message_MP_Join_Move);
    if (const std::optional<std::string> host = discovery.poll())
        OnReceivedBroadcast(*host);
    watchPartner();

    if (Soccer::match_MP)
        continueHandshake(*Soccer::match_MP);
    MP_ControlledPlayer();
    mirrorScoreboard(Soccer::match_MP.get());
}

void MP_Quit()
{
    Soccer::isServer = false;
    StopHost();
    Soccer::DespawnBall();
    Soccer::DespawnMatchMP();
    net::destroySpawned();

    Soccer::teamPlayer->initPlayers();
    Soccer::teamOpponent->initPlayers();
    Soccer::SpawnBall();
}

}
