/*
 * Refreshes the pattern overlay in every update from the shirt type, the colour and the current
 * colour scheme, on whichever component `start` found beside it. The image takes precedence if
 * there are both.
 */
#include "presentation/shapes/shirt.h"

#include "engine/core/objects/object.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics/image.h"
#include "presentation/shapes/shirt_sprites.h"
#include "screens/color_scheme.h"

void Shirt::start()
{
    image = object().get<ui::Image>();
    spriteRenderer = object().get<gfx::SpriteRenderer>();
}

void Shirt::update()
{
    const g_ColorScheme scheme = GUI_Manager::getColorScheme();
    // Only shirts without a sprite renderer turn blocky with the scheme.
    const bool isBlocky = !spriteRenderer && (scheme == g_ColorScheme::TWINE || scheme == g_ColorScheme::BLOCKY);
    const gfx::SpriteRef& sprite = shirts::pattern(shirt_type, isBlocky);
    // Without a pattern the overlay is both cleared and disabled.
    const Color tint = sprite ? color : colors::clear;

    if (image) {
        image->setEnabled(sprite != nullptr);
        image->sprite = sprite;
        image->color = tint;
    } else if (spriteRenderer) {
        spriteRenderer->setEnabled(sprite != nullptr);
        spriteRenderer->sprite = sprite;
        spriteRenderer->setColor(tint);
    }
}
