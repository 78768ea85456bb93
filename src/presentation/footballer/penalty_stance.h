#pragma once

#include "engine/core/objects/object.h"

/// Shows a penalty's taker a stride behind and beside the ball, which he would otherwise hide from the penalty camera,
/// and steps him up to it as he strikes. Only his figure moves. The scene has one.
class PenaltyStance : public Component {
public:
    void lateUpdate() override;

private:
    /// The figure that stands off its footballer, if any does.
    Ref<Object> figure_;
};
