/*
 * Turns a member's ratings and the places on the pitch into words by building a text key, a fixed
 * prefix and an ending, and looking it up in `Strings`. The endings come from tables indexed by
 * enumerations, from a computed band or from an enumerator's name. An empty ending stands for
 * "nothing to say" and gives an empty text.
 */
#include "shell/texts/football_texts.h"

#include "shell/globals/global_colors.h"
#include "shell/save/save_data.h"
#include "shell/texts/strings.h"
#include "squad/member.h"
#include "squad/tactic.h"

#include <algorithm>

namespace Football {
namespace {

struct PositionKeys {
    std::string_view role;
    std::string_view side;
};

/// In the order of `Position`.
constexpr PositionKeys positionKeys[] = {
    {"Goalkeeper", ""},
    {"FullBack", "Left"},
    {"WingBack", "Left"},
    {"CenterBack", "Center"},
    {"FullBack", "Right"},
    {"WingBack", "Right"},
    {"Midfield", "Left"},
    {"Midfield", "Right"},
    {"MidfieldDefensive", "Center"},
    {"Midfield", "Center"},
    {"MidfieldAttacking", "Center"},
    {"Winger", "Left"},
    {"Winger", "Right"},
    {"Forward", "Center"},
};

/// By `Pitch_Length`, then by `Pitch_Across`.
constexpr std::string_view slotKeys[][pitchAcrossCount] = {
    {"GK", "GK", "GK", "GK", "GK", "GK"},     //
    {"LB", "LCB", "CB", "RCB", "RB", "CB"},   //
    {"LWB", "LDM", "DM", "RDM", "RWB", "DM"}, //
    {"LM", "LCM", "CM", "RCM", "RM", "CM"},   //
    {"LW", "AML", "AMC", "AMR", "RW", "AMC"}, //
    {"LF", "LCF", "CF", "RCF", "RF", "CF"},   //
    {},
};

// The first entry is empty, so a morale of value 0 has no word.
constexpr std::string_view moraleKeys[] = {"", "VeryPoor", "Poor", "Normal", "Good", "VeryGood", "OnFire"};

/// The table's row for an enumeration's member; an empty one beyond its end.
template <class Row, std::size_t Count>
Row rowOf(const Row (&table)[Count], auto member)
{
    // A negative value becomes a huge index here, so the one comparison covers both ends of the
    // table.
    const auto index = static_cast<std::size_t>(member);
    return index < Count ? table[index] : Row{};
}

// An empty ending must return before the lookup: the bare prefix is no key and would be logged as
// a missing text.
std::string textOf(std::string_view prefix, std::string_view ending)
{
    return ending.empty() ? std::string() : Strings::getString(fmt::format("{}{}", prefix, ending));
}

}

std::string getQuality(const Member& player, bool potential)
{
    constexpr std::array bandStarts{7.0f, 13.0f, 19.0f, 25.0f, 29.0f};
    constexpr int wonderkidBand = 5, oldestWonderkid = 21;

    const float quality = potential ? player.potential : player.quality;
    // The band is one more than the number of starts reached: a quality of 20 reaches 7, 13 and
    // 19, so it is band 4 and the key ends in "04".
    const auto band = 1 + std::ranges::count_if(bandStarts, [=](float start) { return quality >= start; });
    // The fifth band starts at 25, so a member of 21 with 26 is a wonderkid, and one of 22 gets
    // "05".
    const bool isWonderkid = band >= wonderkidBand && player.ageYears <= oldestWonderkid;
    return textOf("S_Quality_", isWonderkid ? "Wonderkid" : fmt::format("{:02}", band));
}

Color getQualityColor(const Member& player, bool NormalNoAlpha)
{
    using namespace Game_GlobalVar;
    const std::array byCount{NormalNoAlpha ? ColorQuality_01_noAlpha : ColorQuality_01,
                             ColorQuality_02,
                             ColorQuality_03,
                             ColorQuality_04,
                             ColorQuality_05,
                             ColorQuality_06};
    // A slot counts only if it is set and its ability is not `NONE`. Six colours cover counts of 0
    // to 5, and `at` throws beyond that.
    const auto isFilled = [](const auto* slot) { return *slot && (*slot)->ability != Special::NONE; };
    return byCount.at(std::ranges::count_if(player.specials(), isFilled));
}

std::string getMorale(const Member& player, bool longVer)
{
    return textOf(longVer ? "S_Morale_" : "S_MoraleShort_", rowOf(moraleKeys, player.morale));
}

std::string getPosition(Position pos)
{
    return textOf("S_Position_", rowOf(positionKeys, pos).role);
}

std::string getPositionShort(Position pos)
{
    // The key ends in the enumerator's own name, so renaming a `Position` changes the key that the
    // table must hold.
    return textOf("S_PositionShort_", pos == Position::NONE ? "" : enumName(pos));
}

std::string getSide(Position pos, bool includeBrackets)
{
    const std::string side = textOf("S_Side_", rowOf(positionKeys, pos).side);
    // Brackets go only round a side that has a text, so a goalkeeper does not get "()".
    return includeBrackets && !side.empty() ? "(" + side + ")" : side;
}

std::string getPositionInFormation(int posNum)
{
    const TacticPtr tactic = Tactic::find(Soccer::saveData.formation);
    if (!tactic || posNum < 0 || posNum >= Tactic::slots)
        return {};

    const Pitch_Position place = tactic->place(posNum);
    return textOf("S_PositionFormation_", rowOf(slotKeys[static_cast<int>(place.lengthways)], place.across));
}

}
