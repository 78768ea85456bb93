#pragma once

#include <string_view>

namespace GUI_OnSlider {

/// The camera modes run from 0 to this.
inline constexpr int lastCameraMode = 12;

/// Switches to the one camera of `Soccer::Camera_Override`, or else of `setting_Camera`, fitted to the orientation.
/// `reason` only names the caller.
void SetCamera(std::string_view reason, bool setDrawQuality);
/// Sets `Soccer::Camera_Follow_Bounds` for a mode.
void SetCameraBounds(int camera);

}
