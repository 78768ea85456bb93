#pragma once

#include "engine/core/objects/component.h"
#include "screens/handles.h"
#include "shell/football.h"
#include "shell/globals/global_colors.h"

/// One position on the card's little pitch, coloured by how well the selected member knows it.
class Player_Screen_Pos_Circle_Script : public Component {
public:
    Football::Position position = Football::Position::NONE;
    Color primaryColor = colors::green;
    Color secondaryColor = colors::yellow;
    Color defaultColor{0.25f, 0.25f, 0.25f, 0.5f};

    void start() override;
    void update() override;

private:
    Ref<ui::Image> circle;
};
