/*
 * Adds lines of text one below another and reuses their objects after a clearing; entry i of
 * `stringList` is shown by entry i of `textList`.
 */
#include "menus/widgets/scroll_list.h"

#include "engine/core/objects/stage.h"
#include "engine/ui/graphics/text.h"

void GUIMessageScrollList_Script::AddString(std::string text)
{
    // Equal sizes mean that every line object is in use.
    if (stringList.size() == textList.size())
        makeLine();
    ui::Text& line = *textList[stringList.size()];
    line.text = text;
    line.setEnabled(true);
    stringList.push_back(std::move(text));
}

void GUIMessageScrollList_Script::ClearStrings()
{
    stringList.clear();
    for (const Ref<ui::Text>& line : textList) {
        line->text.clear();
        line->setEnabled(false);
    }
}

void GUIMessageScrollList_Script::makeLine()
{
    Object& line = stage::copy(TextToInstantiate->object(), &*object().child("Content"));
    line.name += fmt::format("_{}", textList.size());
    // The new line is not in `textList` yet, so the size is its index: the third line has 2 and
    // lies at -60.
    line.get<ui::Box>()->position = {0, -lineHeight * textList.size()};
    textList.push_back(line.get<ui::Text>());
}
