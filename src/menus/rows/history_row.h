#pragma once

#include "engine/core/objects/component.h"
#include "screens/handles.h"

#include <array>

struct History;

/// One finished season.
class Row_History_Script : public Component {
public:
    Ref<ui::Image> row;
    /// Year, place, league, played, won, drawn, lost, goals for, goals against, difference and points.
    std::array<Ref<ui::Text>, 11> columns;
    Ref<GUIMove_Script> moveScript;

    void fill(const History& season);

    void onCreate() override;
    void update() override;
};
