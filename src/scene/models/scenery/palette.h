/*
 * Names the colours that the models share and groups some of them into lists to pick from by
 * number. The models index these lists directly or through nth, so the order and length of a list
 * decide which paint a thing gets.
 */
#pragma once

#include "engine/core/color.h"

/// The paints of everything that stands on the island.
namespace scene::paints {

inline constexpr Color chalk = Color::bytes(250, 248, 242);
inline constexpr Color cream = Color::bytes(250, 234, 198);
inline constexpr Color butter = Color::bytes(252, 214, 104);
inline constexpr Color peach = Color::bytes(248, 186, 146);
inline constexpr Color coral = Color::bytes(234, 106, 96);
inline constexpr Color terracotta = Color::bytes(212, 118, 88);
inline constexpr Color blossom = Color::bytes(246, 180, 196);
inline constexpr Color lilac = Color::bytes(194, 168, 212);
inline constexpr Color sky = Color::bytes(140, 200, 222);
inline constexpr Color navy = Color::bytes(70, 112, 160);
inline constexpr Color mint = Color::bytes(164, 218, 190);
inline constexpr Color slate = Color::bytes(96, 118, 130);
inline constexpr Color glass = Color::bytes(72, 106, 130);
inline constexpr Color tyre = Color::bytes(58, 62, 68);
inline constexpr Color timber = Color::bytes(190, 148, 104);
inline constexpr Color bark = Color::bytes(138, 104, 80);
inline constexpr Color stone = Color::bytes(208, 202, 190);
inline constexpr Color rock = Color::bytes(190, 172, 152);
inline constexpr Color sand = Color::bytes(244, 224, 170);
inline constexpr Color meadow = Color::bytes(150, 194, 104);
inline constexpr Color asphalt = Color::bytes(118, 128, 136);

// Chalk is listed twice, so counting through the list brings it up twice as often as the others.
inline constexpr Color walls[] = {chalk, butter, peach, sky, cream, blossom, mint, chalk, lilac};
inline constexpr Color roofs[] = {terracotta, coral, slate, terracotta, navy};
// The big wheel takes its cabins' paints from the first five.
inline constexpr Color bright[] = {coral, butter, navy, chalk, mint, lilac, sky};
// The palm reads entries 0 and 2, so at least three are needed.
inline constexpr Color leaves[] = {Color::bytes(104, 172, 88), Color::bytes(130, 186, 80), Color::bytes(86, 160, 96),
                                   Color::bytes(168, 198, 82)};
inline constexpr Color needles[] = {Color::bytes(62, 138, 104), Color::bytes(76, 152, 108), Color::bytes(54, 124, 102)};

/// The paint of that number, starting over after the last.
template <int Count>
constexpr Color nth(const Color (&paints)[Count], int number)
{
    return paints[number % Count];
}

}
