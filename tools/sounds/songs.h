#pragma once

#include "instruments.h"

#include <string_view>

namespace synth {

/// Eight bars. The chords are one to a bar: "F Am7 Bbmaj7". The tune has a word for each eighth note: a pitch such as
/// "F#5", "-" to hold the last one, or "." for a rest; "|" only helps the eye.
struct Section {
    std::string_view chords;
    std::string_view tune;
};

/// A piece: an opening, the verse, the bridge, the verse again with a second voice, and a closing chord.
/// Each pattern is one bar, with a character for each eighth note; "-" holds and "." rests there too.
struct Song {
    std::string_view name;
    float beatsPerMinute;
    float swing; ///< How late every second eighth comes, as a share of one.
    Instrument lead, bridgeLead, accompaniment;
    std::string_view strum;    ///< "x" is the whole chord, a digit one of its notes from the lowest.
    std::string_view bassLine; ///< "1" is the root, "5" the fifth and "8" the octave.
    std::string_view drum, stick;
    Section verse, bridge;
};

inline constexpr Song songs[] = {
    {.name = "island_morning",
     .beatsPerMinute = 102,
     .swing = 0.08f,
     .lead = marimba,
     .bridgeLead = flute,
     .accompaniment = guitar,
     .strum = "0-x.1x.x",
     .bassLine = "1--5-.8.",
     .drum = "x...x...",
     .stick = "...x..x.",
     .verse = {"F Am7 Bbmaj7 C F Dm7 Gm7 C7",
               "A4 . C5 F5 - . E5 F5 | E5 - C5 - . A4 C5 . | D5 . F5 A5 - . G5 F5 | G5 - - - . . E5 . | "
               "A4 . C5 F5 - . G5 A5 | A5 - F5 - . D5 F5 . | G5 . F5 D5 - . Bb4 D5 | C5 - - - . . . ."},
     .bridge = {"Bbmaj7 C Am7 Dm7 Gm7 Am7 Bbmaj7 C7sus",
                "F5 - - D5 F5 - A5 - | G5 - - E5 C5 - . . | E5 - - C5 E5 - G5 - | F5 - - E5 D5 - . . | "
                "D5 - Bb4 D5 - F5 - . | E5 - C5 E5 - G5 - . | F5 - D5 F5 - A5 - Bb5 | G5 - - - - - . ."}},

    {.name = "warm_up",
     .beatsPerMinute = 114,
     .swing = 0.28f,
     .lead = guitar,
     .bridgeLead = bell,
     .accompaniment = electricPiano,
     .strum = "x-.x--..",
     .bassLine = "1-.15-8.",
     .drum = "x..xx...",
     .stick = "..x...x.",
     .verse = {"G6 Em7 Am7 D7 Bm7 Em7 Am7 D7",
               ". B4 D5 E5 . D5 B4 . | G4 - . B4 - . . . | . C5 E5 G5 . E5 C5 . | A4 - . D5 - . . . | "
               ". D5 F#5 A5 . F#5 D5 . | G5 - E5 D5 - B4 . . | C5 . E5 . A4 . B4 C5 | D5 - - - . . . ."},
     .bridge = {"Cmaj7 C6 Bm7 Em7 Am7 Bm7 Cmaj7 D7",
                "E5 - - G5 - - B5 - | A5 G5 E5 - - - . . | D5 - - F#5 - - A5 - | G5 E5 D5 - B4 - . . | "
                "C5 - E5 A5 - G5 E5 . | D5 - F#5 B5 - A5 F#5 . | G5 - E5 - C5 - E5 - | D5 - F#5 - A5 - . ."}},

    {.name = "ferry_home",
     .beatsPerMinute = 96,
     .swing = 0,
     .lead = flute,
     .bridgeLead = electricPiano,
     .accompaniment = guitar,
     .strum = "x-.x-.x-",
     .bassLine = "1--55--1",
     .drum = "x..xx...",
     .stick = "x..x..x.",
     .verse = {"Dmaj7 Bm7 Em7 A7 F#m7 Bm7 Em7 A7sus",
               "F#5 - - E5 F#5 - A5 - | F#5 - - D5 - - . . | G5 - - F#5 E5 - B4 - | C#5 - - E5 - - . . | "
               "E5 - - C#5 E5 - A5 - | F#5 - - D5 - - B4 - | D5 - E5 G5 - F#5 E5 - | E5 - - - - - . ."},
     .bridge = {"Gmaj7 A6 F#m7 Bm7 Gmaj7 F#m7 Em7 A7",
                ". B4 D5 F#5 - - D5 - | E5 - - - C#5 - . . | . A4 C#5 E5 - - C#5 - | D5 - - - B4 - . . | "
                ". D5 G5 B5 - - A5 G5 | A5 - - F#5 - - E5 - | G5 - - E5 - - D5 - | C#5 - - - E5 - . ."}},

    {.name = "floodlights",
     .beatsPerMinute = 120,
     .swing = 0,
     .lead = bell,
     .bridgeLead = marimba,
     .accompaniment = electricPiano,
     .strum = "02130213",
     .bassLine = "1-.1-.5.",
     .drum = "x.x.x.x.",
     .stick = "..x...x.",
     .verse = {"C G Am7 Fmaj7 C Em7 Fmaj7 G",
               "E5 - - G5 - - C5 - | D5 - - G5 - - B4 - | C5 - - E5 - - A5 - | A5 - G5 - E5 - . . | "
               "E5 - - G5 - - C6 - | B5 - - G5 - - E5 - | A5 - G5 - F5 - E5 - | D5 - - - - - . ."},
     .bridge = {"Fmaj7 G Em7 Am7 Dm7 Em7 Fmaj7 G7sus",
                "A4 C5 F5 . F5 . E5 F5 | G5 - D5 - . . . . | G4 B4 E5 . E5 . D5 E5 | E5 - C5 - . . . . | "
                "F5 - E5 - D5 - A4 - | G5 - E5 - D5 - B4 - | A5 - G5 - F5 - A5 - | G5 - - - - - . ."}},
};

}
