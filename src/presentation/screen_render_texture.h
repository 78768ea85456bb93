#pragma once

namespace Screen_RenderTexture {

/// Shows the globe and the player card's figure only behind the screens that use them, and says where the globe stands.
void CheckRenderTexture();

}
