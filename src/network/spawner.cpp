/*
 * Defines how each object of the network game is built and spawns it by its kind. The spawning
 * functions name only a kind, so defineKinds has to run before them.
 */
#include "network/spawner.h"

#include "engine/core/objects/stage.h"
#include "match/ball/ball.h"
#include "match/controller.h"
#include "network/mp_object.h"
#include "network/mp_player.h"
#include "network/session.h"
#include "squad/team.h"

namespace MP_Spawner {
namespace {

enum Kind { matchKind, inputKind, proxyKind, ballKind };

Object& makeInput()
{
    Object& object = stage::create("MP_Player");
    object.add<MP_Player>();
    return object;
}

// Also on the guest it is `Soccer::ball`, which the camera and the swipes need.
Object& makeBall()
{
    constexpr float everyFrame = 0;
    // The old ball goes first, so that Soccer::ball below is the new one, which gets the network
    // components.
    Soccer::DespawnBall();
    Soccer::SpawnBall();
    Object& object = Soccer::ball->object();
    object.add<net::Replica>();
    object.add<net::SyncedPose>(everyFrame);
    return object;
}

}

void defineKinds()
{
    net::defineKind(matchKind, 1, []() -> Object& { return stage::copy(*Soccer::soccer->Prefab_Match_MP); });
    net::defineKind(inputKind, 1, makeInput);
    net::defineKind(proxyKind, 2 * Team::firstEleven,
                    []() -> Object& { return stage::copy(*Soccer::soccer->Prefab_Object_MP); });
    net::defineKind(ballKind, 1, makeBall);
}

void SpawnMatch()
{
    // MP_Match::update registers an object only while match_MP is empty, so an old one would keep
    // the new one out.
    Soccer::DespawnMatchMP();
    net::spawn(inputKind);
    // Spawned last, because MP_Host and MP_Join both move on once match_MP is set.
    net::spawn(matchKind);
}

void SpawnObjects(Team& team)
{
    const bool isHosts = isUsers(team);
    for (int slot = 0; Ref<MP_Object> & proxy : team.match_Var.MPObjects) {
        proxy = net::spawn(proxyKind).get<MP_Object>();
        proxy->index = slot++;
        proxy->player_num = isHosts ? 0 : 1;
        // The slot has already been raised here, so names count from 1: index 0 on the host's side
        // becomes "MP_Object TeamPlayer 1".
        proxy->object().name = fmt::format("MP_Object {} {}", isHosts ? "TeamPlayer" : "TeamOpponent", slot);
    }
}

void SpawnBall()
{
    net::spawn(ballKind);
}

}
