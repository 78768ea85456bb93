#pragma once

#include "engine/core/objects/component.h"
#include "engine/ui/place.h"

#include <optional>
#include <vector>

/// Moves its object to another place while any of `crowded` is shown, so that a notice that came unasked leaves the
/// buttons of a screen that has them where it would lie. It keeps its slide, which runs from wherever it then rests.
class GUIStandAside : public Component {
public:
    std::vector<Ref<Object>> crowded;
    /// The other place, upright and turned.
    ui::Place portrait;
    std::optional<ui::Place> landscape;

    void start() override;
    void update() override;

private:
    ui::Place ownPlace_;
    std::optional<ui::Place> ownLandscape_;
    bool isAside_ = false;
};
