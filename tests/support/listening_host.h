#pragma once

#include "driver/process.h"
#include "driver/staging.h"
#include "network/handshake.h"
#include "network/session.h"
#include "network/spawner.h"
#include "shell/game_state.h"

/// From the hub of a new tournament career, on ports of this process's own: hosts a friendly and listens for a guest.
inline void hostAndListen()
{
    driver::usePrivatePorts();
    driver::staging::openHub(1);
    Soccer::post(Football::Game_State::MP_HOST_INIT);
    driver::wait(0.2f);
    Soccer::isServer = true;
    MP_Spawner::SpawnMatch();
    MP_Manager::MP_MessageListen();
    driver::wait(0.2f);
}

/// From the hub of a new tournament career, on ports of this process's own: opens the guest's side of a friendly, as
/// the test itself plays the host.
inline void openTheJoin()
{
    driver::usePrivatePorts();
    driver::staging::openHub(1);
    Soccer::post(Football::Game_State::MP_JOIN_INIT);
    driver::wait(0.2f);
}
