/*
 * Writes what the game shows and how the match stands as one JSON object. `saveDump` joins
 * fragments of text that the other functions return, and the match's fields appear only while
 * there is a current match. No frame runs meanwhile, so the parts belong to the same moment.
 */
#include "driver/eyes.h"

#include "ai/player.h"
#include "driver/hands.h"
#include "match/ball/ball.h"
#include "match/match.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "squad/team.h"

#include <fmt/format.h>

#include <fstream>

namespace driver {
namespace {

std::string jsonText(std::string_view text)
{
    std::string json = "\"";
    for (const unsigned char byte : text) {
        if (byte < ' ' || byte == '"' || byte == '\\')
            json += fmt::format("\\u{:04x}", byte);
        else
            json += byte;
    }
    return json + '"';
}

std::string jsonPoint(Vec3 point)
{
    // JSON has no spelling for NaN or infinity, so one such coordinate fails the whole dump.
    if (!maths::isFinite(point))
        throw Failure("a position is not a number");
    return fmt::format("[{}, {}, {}]", point.x, point.y, point.z);
}

std::string jsonList(const std::vector<std::string>& items)
{
    return fmt::format("[\n    {}\n  ]", fmt::join(items, ",\n    "));
}

std::string objectList()
{
    std::vector<std::string> items;
    for (const ui::ShownObject& shown : ui::shownObjects()) {
        const Rect& rect = shown.rect;
        // Doubled braces are fmt's way to write single ones. The rectangle is the object's whole
        // one, not just its visible part, rounded to whole pixels.
        items.push_back(fmt::format(
            R"({{"path": {}, "rect": [{:.0f}, {:.0f}, {:.0f}, {:.0f}], "text": {}, "size": {:.0f}, "tappable": {}}})",
            jsonText(shown.object->path()), rect.x, rect.y, rect.width, rect.height, jsonText(shown.text),
            shown.textSize, shown.isTappable));
    }
    return jsonList(items);
}

std::string footballerList(const Match& match)
{
    std::vector<std::string> items;
    for (const auto& [side, eleven] :
         {std::pair{"user", &Team::TeamPlayer_list}, {"opponent", &Team::TeamOpponent_list}}) {
        for (const Ref<Player>& player : *eleven) {
            // Empty places in the list and players who are off the pitch are passed over.
            if (player && player->match_Var.onPitch)
                items.push_back(fmt::format(R"({{"side": "{}", "position": {}, "hasBall": {}}})", side,
                                            jsonPoint(player->position()), player == match.playerInPossession));
        }
    }
    return jsonList(items);
}

std::string matchFields(const Match& match)
{
    // The text ends in a comma because `objects` follows it in the dump.
    return fmt::format("  \"minute\": {},\n  \"score\": [{}, {}],\n  \"ball\": {},\n  \"footballers\": {},\n",
                       match.match_time, match.homeGoals(), match.awayGoals(),
                       Soccer::ball ? jsonPoint(Soccer::ball->getPos()) : "null", footballerList(match));
}

}

void saveDump(const std::filesystem::path& file)
{
    std::ofstream out(file);
    out << fmt::format("{{\n  \"state\": \"{}\",\n  \"screen\": \"{}\",\n{}  \"objects\": {}\n}}\n", Soccer::State,
                       Game_GlobalVar::currentGameState, Soccer::matchCurrent ? matchFields(*Soccer::matchCurrent) : "",
                       objectList());
    // A file that did not open leaves the stream failed too, so this one check covers both opening
    // and writing.
    if (!out.flush())
        throw Failure("cannot write " + file.string());
}

}
