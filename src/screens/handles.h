#pragma once

// What the screens' headers need in order to name their parts without including them.

#include "engine/core/objects/ref.h"
#include "squad/fwd.h"

#include <vector>

namespace gfx {
class SpriteRenderer;
}

namespace ui {
class Canvas;
class Image;
class InputField;
class RawImage;
class ScrollBar;
class ScrollView;
class Text;
}

class GUIArrow_Script;
class GUIBar_Power_Script;
class GUIBar_Script;
class GUIBar_Star_Script;
class GUIButton_Script;
class GUIFade_Script;
class GUIMessageScrollList_Script;
class GUIMove_Script;
class GUISwap_Script;
class Object;
class Player_Rig_script;
class Shirt;

namespace GUI_Manager {

/// The buttons of one panel, in scene order.
using ButtonGroup = std::vector<Ref<GUIButton_Script>>;

/// A list's rows, each at the index of its `rowNumber`: index 0 stays empty.
template <class Row>
using RowPool = std::vector<Ref<Row>>;

/// A row with the member it shows, if any. A list of these holds row k at index k - 1.
template <class Row>
struct MemberRow {
    MemberPtr player;
    Ref<Row> row;
};

}
