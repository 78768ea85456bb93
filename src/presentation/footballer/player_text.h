#pragma once

#include "engine/core/maths.h"
#include "engine/core/objects/component.h"

#include <optional>

class Label3D;

/// The texts that float by a footballer: his name while he has the ball, and the debug line.
class Player_Text_Script : public Component {
public:
    Ref<Label3D> Name, Debug;

    /// Keeps the name the same size on the screen at any camera distance.
    void OnCameraChanged();
    /// Holds the name's letters between a readable and a modest size on the screen, from where the camera that
    /// shows him stands: the penalty camera comes far closer than the distance that the size was set for.
    void keepReadable();
    /// The pixels that the name covers while it shows.
    std::optional<Rect> nameOnScreen() const;

    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    /// The name's own scale, which `keepReadable` works from.
    float nameUnitsPerPoint = 0;
};
