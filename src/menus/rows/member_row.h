#pragma once

#include "engine/core/color.h"
#include "engine/core/objects/component.h"
#include "screens/handles.h"

#include <initializer_list>
#include <string>

/// What the rows of the squad, ratings and transfer lists share: numbered columns of text, quality stars and a tint.
class Row_Member_Script : public Component {
public:
    int rowNumber = 0; ///< From 1.
    /// Unless clear, the row's colour in place of the primary one.
    Color overrideColor = colors::clear;

    /// Shows the row with a member's stars and these texts, from "Lumatype_Text_01" on. A placeholder has no stars.
    void fill(const Member& member, std::initializer_list<std::string> texts);

    void onCreate() override;
    void update() override;

protected:
    /// Whether the row is drawn in the highlight colour.
    virtual bool isMarked() const { return false; }

private:
    Ref<ui::Image> row;
    Ref<GUIBar_Star_Script> bar_star;
    std::vector<Ref<ui::Text>> columns;
};

/// A row of the user's own squad, which also has a slot in the formation and buttons to swap and to drink.
class Row_LineUp_Script : public Row_Member_Script {
public:
    /// As the base's, with the slot of this row's number and the member's fitness.
    void fill(const Member& member, std::initializer_list<std::string> texts);

    void onCreate() override;

protected:
    /// The first tap arms a swap; a second completes it, or cancels it when it is on the same row.
    void tapSwap(bool& armed, bool& done, int& from, int& to) const;
    /// Gives a member one of the drinks, or plays the refusal. `screen` names the list in the log.
    bool serveDrink(const MemberPtr& member, std::string_view screen) const;

    Ref<GUIButton_Script> swap;

private:
    Ref<ui::Text> formation_text;
    Ref<GUIButton_Script> fitness;
};
