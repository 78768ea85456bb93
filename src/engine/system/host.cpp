/*
 * Answers questions about the machine and its user, and holds the switch between attended and
 * unattended runs. That switch starts as unattended and decides where data goes, whether a link is
 * opened or only recorded, and which language is reported, so it must be set before the first call
 * that depends on it. The data folder is chosen when first asked for and then kept in shared state
 * without locks.
 */
#include "engine/system/host.h"

#include "engine/system/startup_error.h"

#include <SDL.h>
#include <fmt/core.h>

#include <csignal>
#include <fstream>
#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace host {
namespace {

/// Removes the temporary folder it made when the process that made it ends.
struct ScratchFolder {
    std::filesystem::path path;
    // A forked child inherits a copy of this object; comparing process ids keeps its exit from
    // deleting the folder that the parent still uses.
    pid_t maker = getpid();

    ScratchFolder()
    {
        // `mkdtemp` writes the real name over the six X's, so the pattern itself becomes the path.
        std::string pattern = std::filesystem::temp_directory_path() / "zorvane-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw StartupError("cannot make a temporary folder");
        path = pattern;
    }

    ~ScratchFolder()
    {
        std::error_code ignored;
        if (getpid() == maker)
            std::filesystem::remove_all(path, ignored);
    }
};

bool unattended = true;
bool quitRequested = false;
std::filesystem::path chosenDataFolder;
std::vector<std::string> opened;

std::filesystem::path usersDataFolder()
{
    // A relative value is passed over, not reported, and HOME decides instead.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::filesystem::path(data) / "zorvane";
    // A home that is no absolute path would put the saves below whatever folder the game was started from, and so
    // start another career from another folder.
    const char* home = std::getenv("HOME");
    if (!home)
        throw StartupError("there is no home folder to save in: HOME is not set; give --data-dir");
    if (home[0] != '/')
        throw StartupError(fmt::format("there is no home folder to save in: HOME is \"{}\", not a folder from the "
                                       "root; give --data-dir",
                                       shownSafely(home)));
    return std::filesystem::path(home) / ".local/share/zorvane";
}

utsname systemNames()
{
    utsname names{};
    uname(&names);
    return names;
}

/// The number on the line of this process's status that begins with `label`.
std::size_t statusNumber(std::string_view label)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // `stoull` skips the blanks after the label and stops at the unit: "VmRSS:   2048 kB"
        // gives 2048. The label carries its colon so that no longer name matches.
        if (line.starts_with(label))
            return std::stoull(line.substr(label.size()));
    }
    return 0;
}

}

bool isUnattended()
{
    return unattended;
}

void setUnattended(bool isNowUnattended)
{
    unattended = isNowUnattended;
}

const std::filesystem::path& dataFolder()
{
    if (chosenDataFolder.empty() && unattended) {
        // Being a local static, the folder is made only once an unattended run asks for it. The
        // path is then kept, so a later change to attended does not move the data.
        static const ScratchFolder scratch;
        chosenDataFolder = scratch.path;
    } else if (chosenDataFolder.empty()) {
        setDataFolder(usersDataFolder());
    }
    return chosenDataFolder;
}

void setDataFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Creation succeeds for a folder that already exists, even a read-only one, so access is
    // tested apart. Making files in a folder takes both the write and the search permission.
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0)
        error.assign(errno, std::generic_category());
    if (error)
        throw StartupError(
            fmt::format("cannot use {} as the data folder: {}", shownSafely(folder.string()), error.message()));
    // An absolute path still holds if the working directory changes. `canonical` needs an existing
    // folder, so this comes after the creation.
    chosenDataFolder = std::filesystem::canonical(folder);
}

bool open(const std::string& linkOrPath)
{
    // The opener would take a leading dash for an option.
    if (linkOrPath.empty() || linkOrPath.starts_with('-'))
        return false;
    if (!unattended)
        return SDL_OpenURL(linkOrPath.c_str()) == 0;
    opened.push_back(linkOrPath);
    return true;
}

const std::vector<std::string>& openedLinks()
{
    return opened;
}

std::string escapeForLink(std::string_view text)
{
    std::string escaped;
    for (const unsigned char byte : text) {
        // The test for ASCII comes first so that no locale lets part of a UTF-8 sequence through
        // as a letter: "é" becomes %C3%A9.
        if ((byte < 128 && std::isalnum(byte)) || std::string_view("-._~").find(byte) != text.npos)
            escaped += byte;
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

void requestQuit()
{
    quitRequested = true;
}

bool isQuitRequested()
{
    return quitRequested;
}

void debugBreak()
{
    // The kernel gives 0 here when nothing traces the process; the signal would then, by default,
    // end it.
    if (!unattended && statusNumber("TracerPid:") != 0)
        std::raise(SIGTRAP);
}

std::string operatingSystem()
{
    const utsname names = systemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::string deviceName()
{
    return systemNames().nodename;
}

std::string deviceType()
{
    return "Desktop";
}

std::string deviceModel()
{
    return fmt::format("{}, {} cores", systemNames().machine, SDL_GetCPUCount());
}

std::string unattendedLanguage = "en";

void setUnattendedLanguage(std::string tag)
{
    unattendedLanguage = std::move(tag);
}

std::string language()
{
    if (unattended)
        return unattendedLanguage;
    // SDL hands over one block that a single `SDL_free` releases. The list runs from the most
    // preferred locale to an entry with a null language, so an empty list also ends in the
    // fallback.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(unattended ? nullptr : SDL_GetPreferredLocales(),
                                                              SDL_free);
    if (!locale || !locale->language)
        return "en";
    return locale->country ? fmt::format("{}_{}", locale->language, locale->country) : locale->language;
}

bool isDevelopmentBuild()
{
#ifdef _GLIBCXX_ASSERTIONS
    return true;
#else
    return false;
#endif
}

int systemMemoryMegabytes()
{
    return SDL_GetSystemRAM();
}

std::size_t heapBytesInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that malloc maps directly, usually the large ones, are missing from the first figure
    // and counted in the second.
    return heap.uordblks + heap.hblkhd;
}

std::size_t residentBytes()
{
    // The kernel counts in units of 1024 bytes: 2048 kB gives 2097152. Without such a line the
    // result is 0.
    return statusNumber("VmRSS:") * 1024;
}

std::size_t peakResidentBytes()
{
    return statusNumber("VmHWM:") * 1024;
}

}
