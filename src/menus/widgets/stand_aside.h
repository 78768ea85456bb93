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

    /// A further place, for while any of its own `crowded` is shown; the first that is crowded is taken.
    struct Aside {
        std::vector<Ref<Object>> crowded;
        ui::Place portrait;
        std::optional<ui::Place> landscape;
    };
    std::vector<Aside> others;

    /// Places tried in turn while the one taken above would lie over a control that is shown, on any screen: the
    /// first that covers none is taken. Where every one covers some, the one taken covers the least of `ways`, then
    /// of the other buttons, and only then of the rows of a list that scrolls, which the player can bring out from
    /// under it. A place that covers none is kept while it does, so that the notice does not hop as a list scrolls
    /// beneath it.
    struct Spare {
        ui::Place portrait;
        std::optional<ui::Place> landscape;
    };
    std::vector<Spare> spare;
    /// The ways on and back of the screens, which it covers only where every place would.
    std::vector<Ref<Object>> ways;

    void start() override;
    void update() override;
    void onDisable() override;

private:
    void putIn(std::size_t choice);
    void keepClearOfControls();

    ui::Place ownPlace_;
    std::optional<ui::Place> ownLandscape_;
    /// 0 in its own place, 1 aside, 2 in the first of `others` and so on.
    std::size_t where_ = 0;
    /// 0 in the place taken above, 1 in the first of `spare` and so on.
    std::size_t spareTaken_ = 0;
};
