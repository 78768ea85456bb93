#include "shell/diagnostics/log_file.h"

#include "engine/core/date_time.h"
#include "engine/system/host.h"
#include "shell/debug_log.h"

#include <filesystem>
#include <fstream>

namespace {

/// A longer entry is followed by an empty line.
constexpr std::size_t longEntry = 160;

std::ofstream writer;
std::filesystem::path path;

std::filesystem::path oldPath()
{
    return std::filesystem::path(path).replace_extension(".old");
}

/// Makes room for an entry of that many bytes.
void keepWithinLimit(std::size_t bytes)
{
    const std::streamoff written = writer.tellp();
    if (written <= 0 || static_cast<std::size_t>(written) + bytes <= Debug_LogToTextFile::largestFile)
        return;

    writer.close();
    std::error_code error;
    std::filesystem::rename(path, oldPath(), error);
    writer.open(path); // Begins a new file even where the old one could not be kept.
}

}

std::string_view Debug_Log::nameOf(logging::Type type)
{
    constexpr std::array names{"Error", "Assert", "Warning", "Log", "Exception"};
    return names.at(static_cast<std::size_t>(type));
}

void Debug_LogToTextFile::WriteToLog(std::string_view logString)
{
    if (!writer.is_open())
        return;

    const std::string entry = fmt::format("\n{} {}", DateTime::now().text(), logString);
    writer.clear(); // A disk that was full may have room again.
    keepWithinLimit(entry.size() + 1);
    writer << entry << (entry.size() > longEntry ? "\n" : "") << std::flush;
}

void Debug_LogToTextFile::HandleLog(const logging::Message& message)
{
    const std::string line = fmt::format("{} {}", Debug_Log::nameOf(message.type), message.text);
    WriteToLog(message.type == logging::Type::Log ? line : fmt::format("{}\n{}", line, message.trace));
}

void Debug_LogToTextFile::onEnable()
{
    subscription_ = logging::subscribe(HandleLog);
}

void Debug_LogToTextFile::start()
{
    Game_GlobalVar::debugMessages = true;
    path = host::dataFolder() / "Debug.log";
    std::error_code error;
    std::filesystem::remove(oldPath(), error); // What is left is this run's alone.
    writer = std::ofstream(path);
}

void Debug_LogToTextFile::onDisable()
{
    logging::unsubscribe(subscription_);
}

void Debug_LogToTextFile::onDestroy()
{
    writer.close();
}
