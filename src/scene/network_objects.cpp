#include "scene/network_objects.h"

#include "engine/core/clocks.h"
#include "engine/core/objects/stage.h"
#include "engine/render/renderer.h"
#include "network/mp_match.h"
#include "network/mp_object.h"
#include "scene/models/mesh_kit.h"

namespace scene {

Object& networkMatchTemplate()
{
    Object& match = stage::createTemplate("MP_Match");
    match.add<MP_Match>();
    return match;
}

Object& footballerProxyTemplate()
{
    // A footballer who covers a tenth of the way each frame trails by nine frames. His proxy runs that far ahead, so
    // that the ball is at his feet on the guest's screen too.
    constexpr float easingLag = (1 / MP_Object::sendInterval - 1) * clocks::standardFrame;

    Object& proxy = stage::createTemplate("MP_Object");
    proxy.add<MP_Object>();
    proxy.add<net::SyncedPose>(MP_Object::sendInterval, easingLag);

    MeshKit arrow;
    arrow.color(colors::red).cylinder({0, 0, -0.5f}, {0, 0, 0.5f}, 0.3f, 0);
    proxy.addChild("Debug_Mesh").add<gfx::MeshRenderer>(arrow.build()).setEnabled(false);
    return proxy;
}

}
