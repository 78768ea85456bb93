#pragma once

#include "engine/core/objects/component.h"

class Label3D;

/// The texts that float by a footballer: his name while he has the ball, and the debug line.
class Player_Text_Script : public Component {
public:
    Ref<Label3D> Name, Debug;

    /// Keeps the name the same size on the screen at any camera distance.
    void OnCameraChanged();

    void start() override;
    void onEnable() override;
    void onDisable() override;
};
