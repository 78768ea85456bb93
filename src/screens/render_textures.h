#pragma once

#include "screens/handles.h"

namespace GUI_Manager {

/// The layer on which the globe and the card's figure are shown, and the objects that are filmed for it.
inline Ref<ui::Image> ScreenRenderTexture;
inline Ref<Object> Earth_RenderTextureObject;
inline Ref<Object> Player_RenderTextureObject;
inline Ref<Player_Rig_script> PlayerRig_RenderTexture;
inline Ref<ui::Image> Earth_RenderTexture;
inline Ref<ui::RawImage> Earth_RenderTexture_RawImage;

}
