#pragma once

#include "engine/core/objects/component.h"
#include "screens/handles.h"

#include <string_view>

/// A row about teams, painted in the highlight colour when the user's is among them.
class Row_Team : public Component {
public:
    Ref<ui::Image> row;
    int rowNumber = 0; ///< From 1.
    bool visible = false;
    bool highlighted = false;

    /// Shows the row and slides it in after the rows above it.
    void present(bool isUsers);
    void dismiss();

    void onCreate() override;
    void update() override;

protected:
    /// Makes `badge` a nation's flag or a club's colours; the default flag for an id that names no team.
    static void showBadge(ui::Image& badge, std::string_view team);
};
