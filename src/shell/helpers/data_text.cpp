/*
 * Splits data files into lines and reads the flags and names found in them.
 */
#include "shell/helpers/data_text.h"

#include "engine/core/string_edits.h"
#include "shell/debug_log.h"

namespace Game_GlobalFunc {

std::vector<std::string> parseCSV(std::string_view text)
{
    // The pieces are views, so they are copied into strings that outlive `text`, which may be a
    // temporary.
    const std::vector<std::string_view> lines = split(text, '\n');
    return {lines.begin(), lines.end()};
}

std::vector<std::string> readLinesFromTextAsset(std::string_view text)
{
    return parseCSV(replaceAll(text, "\r", ""));
}

bool convertStringToBool(std::string_view text)
{
    return text == "Y" || text == "y";
}

void logUnknownEnum(std::string_view text)
{
    Debug_Log::Out(3, Debug_Log::RED, "Game.GlobalFunc.convertStringToEnum: ERROR! no such enum for text = {}", text);
}

}
