#pragma once

#include "engine/core/maths.h"

class Typeface;

namespace gfx {
class Texture;
}

/// The one texture that holds every glyph drawn so far as a distance field: 0.5 on the outline, more inside.
namespace glyph_atlas {

/// The ems from a value of 0 to a value of 1.
inline constexpr float range = 0.25f;

struct Entry {
    Rect bounds; ///< Ems from the pen; empty for a glyph with nothing to draw.
    Rect region; ///< Shares of the texture.
};

/// Adds the glyph if it is new.
Entry find(const Typeface& face, unsigned glyphId);
gfx::Texture& texture();

/// Empties the atlas if a glyph has found no room. Only between two drawings, since it voids every entry.
void recycleIfFull();

}
