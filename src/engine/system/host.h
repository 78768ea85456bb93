#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

/// The device and its operating system.
namespace host {

/// True unless a player is running the game: nothing sleeps, no link opens, and the network stays on loopback.
bool isUnattended();
void setUnattended(bool unattended);

/// Where the game keeps what it writes. Until one is set: the user's XDG data folder, or, in an unattended run, a new
/// temporary folder that is removed at exit.
const std::filesystem::path& dataFolder();
/// Makes the folder if need be; throws `StartupError` when it cannot, or may not write there.
void setDataFolder(const std::filesystem::path& folder);

/// Hands a link or the path of a file to the system's opener, without a shell. An empty one opens nothing.
bool open(const std::string& linkOrPath);
/// What an unattended run would have opened.
const std::vector<std::string>& openedLinks();
/// Percent-encodes text for use inside a link.
std::string escapeForLink(std::string_view text);

/// Ends the frame loop after this frame.
void requestQuit();
bool isQuitRequested();
/// Stops in the debugger if one is attached; otherwise does nothing.
void debugBreak();

std::string operatingSystem();
std::string deviceName();
std::string deviceType();
std::string deviceModel();
/// The user's language as a tag such as "en", "pt_BR" or "zh_TW". In an unattended run, the one it was given, or "en".
std::string language();
/// The device's language for an unattended run, which reads none from the system.
void setUnattendedLanguage(std::string tag);
bool isDevelopmentBuild();

int systemMemoryMegabytes();
std::size_t heapBytesInUse();
std::size_t residentBytes();
std::size_t peakResidentBytes();

}
