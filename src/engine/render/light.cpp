/*
 * Keeps a list of the enabled lights, from which cameras pick the strongest on their layers.
 */
#include "engine/render/light.h"

#include <vector>

namespace gfx {
namespace {

std::vector<const Light*> shownLights;

}

const Light* Light::strongest(unsigned layers)
{
    const Light* strongest = nullptr;
    for (const Light* light : shownLights) {
        // Strictly greater, so among equals the light enabled first wins.
        if ((light->layers & layers) && (!strongest || light->intensity > strongest->intensity))
            strongest = light;
    }
    return strongest;
}

void Light::onEnable()
{
    shownLights.push_back(this);
}

void Light::onDisable()
{
    std::erase(shownLights, this);
}

}
