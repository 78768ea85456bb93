/*
 * Turns the written songs into stereo tracks, one `Band` for each. Chord symbols and note names
 * become semitone numbers, patterns become timed notes, and every sound ends in `record`, which
 * adds it to two ears and to a shared room signal. `bar_` is the common clock: all times count
 * from the current bar, so whatever belongs to a bar must be played before the clock moves on. The
 * echo is made from the room signal at the very end, once everything is in it.
 */
#include "catalogue.h"
#include "songs.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <tuple>

namespace synth {
namespace {

// Pitches count semitones: 60 is middle C.
constexpr int octave = 12;
constexpr int stepsInBar = 8;
constexpr int lowestBass = 36;
constexpr int lowestChordNote = 55;

std::vector<std::string> wordsOf(std::string_view text)
{
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
    std::erase(words, "|");
    return words;
}

/// The semitones above C of the note that begins a word, and the rest of the word.
std::pair<int, std::string> splitNote(const std::string& word)
{
    // The position in the text is the semitone, with blanks for the black keys: C is 0, E 4, F 5,
    // B 11.
    const int natural = static_cast<int>(std::string_view("C D EF G A B").find(word[0]));
    // A word of one letter, such as the chord "F", is fine here, as a string reads as a null
    // character just past its end.
    const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    return {natural + accidental, word.substr(accidental == 0 ? 1 : 2)};
}

int pitchOf(const std::string& word)
{
    const auto [note, octaveNumber] = splitNote(word);
    // "A4" gives 9 + 5 * 12 = 69 and "C4" gives 60. A word with no octave number makes `stoi`
    // throw.
    return note + (std::stoi(octaveNumber) + 1) * octave;
}

/// The note, in the octave that begins at `lowest`.
int placeAbove(int lowest, int note)
{
    // The ten octaves keep the left side of % positive, since a negative remainder would put the
    // note below `lowest`. C above 55: (0 + 120 - 55) % 12 = 5, so 60.
    return lowest + (note + 10 * octave - lowest) % octave;
}

struct Chord {
    int root;
    /// Four, rising, and all in about one octave, so that each voice moves little from chord to chord.
    std::vector<int> notes;
};

// "F" has its root at 41 and its notes 5, 9 and 12 placed at 65, 57 and 60; sorted and filled up
// they are 57, 60, 65, 69. A kind that is not in the table makes `at` throw.
Chord chordOf(const std::string& symbol)
{
    // The bass has the root, so most chords trade it for the ninth. That also keeps semitones out of the voicing.
    static const std::map<std::string, std::vector<int>> intervals{{"", {0, 4, 7}},       {"6", {0, 4, 7, 9}},
                                                                   {"7", {2, 4, 7, 10}},  {"maj7", {2, 4, 7, 11}},
                                                                   {"m7", {0, 3, 7, 10}}, {"7sus", {0, 5, 7, 10}}};

    const auto [root, kind] = splitNote(symbol);
    Chord chord{placeAbove(lowestBass, root), {}};
    for (const int interval : intervals.at(kind))
        chord.notes.push_back(placeAbove(lowestChordNote, root + interval));
    // Placing each note by itself can break the rising order, which the digits of a strum pattern
    // and the doubling below rely on.
    std::ranges::sort(chord.notes);
    // A plain triad repeats its lowest note an octave up, so that the digits 0 to 3 work for every
    // chord.
    if (chord.notes.size() == 3)
        chord.notes.push_back(chord.notes.front() + octave);
    return chord;
}

/// Calls `play(step, symbol, steps)` for each symbol that is neither a rest nor a hold.
template <class Symbols, class Symbol, class Play>
void forEachNote(const Symbols& symbols, Symbol rest, Symbol hold, Play play)
{
    // "1--5-.8." plays at steps 0, 3 and 6, for 3, 2 and 1 steps. A hold lasts at most to the end
    // of the symbols, and one that follows a rest or opens the pattern is silent, so nothing is
    // held over from one bar's pattern to the next.
    const int count = static_cast<int>(symbols.size());
    for (int step = 0; step < count; ++step) {
        int steps = 1;
        while (step + steps < count && symbols[step + steps] == hold)
            ++steps;
        if (symbols[step] != rest && symbols[step] != hold)
            play(step, symbols[step], steps);
    }
}

/// A player's place in the mix.
struct Seat {
    float level;
    float side; ///< From -1, the left, to 1.
    // The share of the sound's level that also goes to the room; at 0 it adds nothing to the echo.
    float echo;
};

constexpr Seat leadSeat{0.62f, 0.12f, 0.5f};
constexpr Seat secondVoiceSeat{0.2f, -0.45f, 0.6f};
constexpr Seat chordSeat{0.17f, -0.25f, 0.35f};
constexpr Seat arpeggioSeat{0.24f, -0.25f, 0.35f};
constexpr Seat bassSeat{0.3f, 0, 0};
constexpr Seat drumSeat{0.34f, 0, 0};
constexpr Seat stickSeat{0.19f, -0.15f, 0.3f};
constexpr Seat shakerSeat{0.2f, 0.5f, 0.1f};

/// Plays one song from its first bar to its last.
class Band {
public:
    // Keeps a reference, so the song must outlive the band.
    explicit Band(const Song& song) : song_(song) {}

    // Call it once: the clock is not set back, and the finished ears are moved out.
    Channels perform()
    {
        playOpening();
        playSection(song_.verse, song_.lead);
        playSection(song_.bridge, song_.bridgeLead);
        // The second voice doubles the verse an octave down. `playTune` leaves the clock alone, so
        // the section that follows starts on the same bar.
        playTune(song_.verse, song_.bridgeLead, secondVoiceSeat, -octave);
        playSection(song_.verse, song_.lead);
        playClosingChord();
        return mixDown();
    }

private:
    /// The verse's last four bars, without the tune; the bass joins half way.
    void playOpening()
    {
        const std::vector<std::string> chords = wordsOf(song_.verse.chords);
        for (std::size_t bar = 4; bar < chords.size(); ++bar, ++bar_) {
            playChord(chordOf(chords[bar]));
            playShaker();
            if (bar >= 6)
                playBass(chordOf(chords[bar]));
        }
    }

    void playSection(const Section& section, Instrument lead)
    {
        // The tune's steps run through the whole section, 0 to 63 for eight bars, counted from its
        // first bar, so it must come before the loop that moves `bar_`.
        playTune(section, lead, leadSeat, 0);
        const std::vector<std::string> chords = wordsOf(section.chords);
        for (std::size_t bar = 0; bar < chords.size(); ++bar, ++bar_) {
            playChord(chordOf(chords[bar]));
            playBass(chordOf(chords[bar]));
            playShaker();
            playDrum(drum_, drumSeat, song_.drum);
            // The last bar has a fill of its own in place of the song's stick pattern.
            playDrum(stick_, stickSeat, bar + 1 == chords.size() ? "..x..xxx" : song_.stick);
        }
    }

    void playClosingChord()
    {
        constexpr int steps = 12;
        const Chord home = chordOf(wordsOf(song_.verse.chords).front());
        strum(home, 0, steps);
        playNote(bass, bassSeat, home.root, timeOf(0), steps);
        // The root goes into the octave from 67 to 78: for F, 41 becomes 77.
        playNote(song_.lead, leadSeat, placeAbove(67, home.root), timeOf(0), stepsInBar);
        playDrum(drum_, drumSeat, "x");
    }

    void playTune(const Section& section, Instrument instrument, Seat seat, int transposition)
    {
        forEachNote(wordsOf(section.tune), ".", "-", [&](int step, const std::string& note, int steps) {
            playNote(instrument, seat, pitchOf(note) + transposition, timeOf(step), steps);
        });
    }

    void playChord(const Chord& chord)
    {
        forEachNote(song_.strum, '.', '-', [&](int step, char symbol, int steps) {
            // Any symbol but "x" must be a digit below the number of notes, or `at` throws.
            if (symbol == 'x')
                strum(chord, step, steps);
            else
                playNote(song_.accompaniment, arpeggioSeat, chord.notes.at(symbol - '0'), timeOf(step), steps);
        });
    }

    void strum(const Chord& chord, int step, int steps)
    {
        // In seconds, from the lowest note up: the fourth starts 27 ms after the first.
        constexpr float betweenStrings = 0.009f;
        float at = timeOf(step);
        for (const int note : chord.notes) {
            playNote(song_.accompaniment, chordSeat, note, at, steps);
            at += betweenStrings;
        }
    }

    void playBass(const Chord& chord)
    {
        forEachNote(song_.bassLine, '.', '-', [&](int step, char degree, int steps) {
            playNote(bass, bassSeat,
                     chord.root + (degree == '5'   ? 7
                                   : degree == '8' ? octave
                                                   : 0),
                     timeOf(step), steps);
        });
    }

    void playShaker()
    {
        for (int step = 0; step < stepsInBar; ++step)
            record(shaker_, shakerSeat, timeOf(step), step % 2 == 0 ? 0.55f : 1);
    }

    void playDrum(const Signal& sound, Seat seat, std::string_view pattern)
    {
        // The length is ignored, as a drum stroke is recorded whole.
        forEachNote(pattern, '.', '-', [&](int step, char, int) { record(sound, seat, timeOf(step)); });
    }

    void playNote(Instrument instrument, Seat seat, int pitch, float at, int steps)
    {
        // Each instrument, pitch and length is synthesised once and then reused. The number of
        // steps is enough for a key because the tempo is fixed within a song.
        Signal& note = notes_[{instrument, pitch, steps}];
        // Pitch 69 is 440 Hz and each 12 semitones double it, so 60 is about 261.6 Hz. The cast
        // comes before the division, as -9 / 12 in whole numbers would be 0.
        if (note.empty())
            note = instrument(440 * std::exp2(static_cast<float>(pitch - 69) / octave),
                              static_cast<float>(steps) * stepSeconds());
        record(note, seat, at);
    }

    /// No two strokes of a hand are quite as loud or as punctual.
    void record(const Signal& sound, Seat seat, float at, float accent = 1)
    {
        const float level = seat.level * accent * hand_.between(0.82f, 1);
        // The far left gives an angle of 0, all in the first ear. The squares of cosine and sine
        // add up to 1, so a sound keeps its power wherever its seat is.
        const float angle = (seat.side + 1) * turn / 8;
        // Changed once, ahead of the three mixes, so that both ears and the room get the stroke at
        // the same moment.
        at += hand_.between(0, 0.006f);
        mixIn(ears_[0], sound, at, level * std::cos(angle));
        mixIn(ears_[1], sound, at, level * std::sin(angle));
        mixIn(room_, sound, at, level * seat.echo);
    }

    Channels mixDown()
    {
        // Lengthens the room with half a second of silence before the echo is made from it.
        room_.resize(room_.size() + samplesIn(0.5f));
        for (int ear = 0; ear < 2; ++ear) {
            mixIn(ears_[ear], reverberation(room_, 1.5f, ear), 0, 0.7f);
            ears_[ear] = faded(std::move(ears_[ear]), 0.005f, 0.5f);
        }
        // A member is not moved on return by itself; without this both long signals would be
        // copied.
        return std::move(ears_);
    }

    // An eighth note is half a beat, so 60 / 2 / tempo: 0.25 s at 120.
    float stepSeconds() const { return 30 / song_.beatsPerMinute; }

    /// Of a step counted from the start of the current bar.
    float timeOf(int step) const
    {
        // Odd steps come late by the swing: at 120 with a swing of 0.2, step 1 falls at 0.3 s
        // instead of 0.25. A bar has an even number of steps, so this also holds for steps past
        // the first bar.
        return (static_cast<float>(bar_ * stepsInBar + step) + (step % 2 == 0 ? 0 : song_.swing)) * stepSeconds();
    }

    const Song& song_;
    const Signal drum_ = bassDrum(), stick_ = sideStick(), shaker_ = shaker();
    std::map<std::tuple<Instrument, int, int>, Signal> notes_;
    Channels ears_{2};
    Signal room_;
    Noise hand_{31};
    // Bars finished so far; the opening and the sections move it on, one at a time.
    int bar_ = 0;
};

}

Catalogue music()
{
    Catalogue tracks;
    // A new band for each song starts with its clock at 0 and no stored notes, which would have
    // the wrong length at another tempo.
    for (const Song& song : songs)
        tracks.emplace(song.name, Band(song).perform());
    return tracks;
}

}
