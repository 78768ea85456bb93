#pragma once

#include "engine/core/objects/component.h"

#include <string>
#include <vector>

namespace ui {
class Text;
}

/// A growing column of text lines under its child "Content".
class GUIMessageScrollList_Script : public Component {
public:
    static constexpr float lineHeight = 30;

    /// The template of a line.
    Ref<ui::Text> TextToInstantiate;
    /// The lines since the last clearing.
    std::vector<std::string> stringList;
    /// Every line object made so far; they are reused.
    std::vector<Ref<ui::Text>> textList;

    void AddString(std::string text);
    void ClearStrings();

private:
    void makeLine();
};
