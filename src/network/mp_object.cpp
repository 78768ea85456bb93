#include "network/mp_object.h"

#include "engine/render/renderer.h"
#include "network/mp_match.h"
#include "network/session.h"
#include "squad/team.h"

void ProxyPlace::check() const
{
    net::require(index >= 0 && index < Team::firstEleven, "there is no such slot");
    net::require(player_num == 0 || player_num == 1, "there is no such side");
}

void MP_Object::start()
{
    debugMesh = object().getBelow<gfx::MeshRenderer>();
}

void MP_Object::update()
{
    // On the guest the host's side is the opponent. On the host every slot is taken already.
    auto& proxies = player_num == 0 ? Team::TeamOpponent_MPObjects_list : Team::TeamPlayer_MPObjects_list;
    if (!proxies.at(index))
        proxies.at(index) = this;

    debugMesh->setEnabled(Soccer::match_MP && Soccer::match_MP->show_MPObject);
}
