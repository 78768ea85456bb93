#pragma once

#include "engine/core/color.h"
#include "engine/core/objects/component.h"
#include "shell/enums.h"

namespace gfx {
class SpriteRenderer;
}

namespace ui {
class Image;
}

/// Lays a kit's pattern over a shirt picture. It sits beside the `ui::Image` or `SpriteRenderer` that shows the
/// pattern.
class Shirt : public Component {
public:
    /// A plain shirt hides the overlay.
    s_Shirt shirt_type = s_Shirt::NONE;
    Color color = colors::clear;

    void start() override;
    void update() override;

private:
    Ref<ui::Image> image;
    Ref<gfx::SpriteRenderer> spriteRenderer;
};
