/*
 * Collects log messages into a running report and, when a new error arrives, writes the report to
 * a numbered file, prepares an e-mail text and slides in a dialog. Everything starts from
 * HandleLog, which is subscribed from onEnable to onDisable and may therefore run before start has
 * found the dialog. The user's answer only sets a flag; the next update opens the mail program.
 */
#include "shell/diagnostics/error_report.h"

#include "engine/core/clocks.h"
#include "engine/core/objects/stage.h"
#include "engine/core/string_edits.h"
#include "engine/render/graphics.h"
#include "engine/storage/files.h"
#include "engine/system/host.h"
#include "engine/system/screen.h"
#include "menus/widgets/move.h"
#include "services/analytics_events.h"
#include "shell/debug_log.h"
#include "shell/diagnostics/log_file.h"
#include "shell/globals/global_vars.h"
#include "shell/globals/identity.h"
#include "shell/save/save_data.h"

#include <algorithm>

std::filesystem::path errorReportFolder()
{
    return host::dataFolder() / "ErrorReport_Logs";
}

namespace {

constexpr std::size_t kilobyte = 1024;
// In kilobytes, for a written file. The running report may grow to 4 * 16 * 1024 = 65536 bytes
// before HandleLog trims it to the 32 kB limit.
constexpr int logSizeLimit = 16;
/// The running report is trimmed at this size too, or a long run without errors would keep every line.
constexpr std::size_t largestRunningReport = 4 * logSizeLimit * kilobyte;
constexpr float secondsBetweenOffers = 300;
constexpr std::string_view reportPrefix = "Game_";

std::filesystem::path unusedReportPath()
{
    // With the error code, a folder that cannot be read yields no entries instead of an exception,
    // and the number stays 1.
    std::error_code noFolder;
    int number = 1;
    for (const auto& entry : std::filesystem::directory_iterator(errorReportFolder(), noFolder))
        number += entry.path().filename().string().starts_with(reportPrefix);

    const auto pathOf = [](int n) { return errorReportFolder() / fmt::format("{}{}.log", reportPrefix, n); };
    // The count alone is not enough once files have been deleted: with Game_1 and Game_3 left it
    // gives 3, which is taken, so the result is 4.
    while (storage::exists(pathOf(number)))
        ++number;
    return pathOf(number);
}

std::string buildLine()
{
    return fmt::format("Build date: {}, build number: {}", Soccer::saveData.buildDate, Soccer::saveData.buildNumber);
}

std::string reportHeading()
{
    const gfx::DeviceInfo& graphics = gfx::deviceInfo();
    // The last field pads an empty text to 52 equals signs, the rule that parts the heading from
    // the log.
    return fmt::format("{}\n\n\n"
                       "Operating System: {}\nDevice Name: {}\nDevice Type: {}\nDevice Model: {}\n"
                       "System Language: {}\nDebug: {}\nLevel Play Time: {}\n\n\n"
                       "Resolution: {}x{}\nDPI: {}\n"
                       "Device Name: {}\nDevice Vendor: {}\nDevice Version: {}\nMax Tex Size: {}\n{:=<52}\n",
                       buildLine(), host::operatingSystem(), host::deviceName(), host::deviceType(),
                       host::deviceModel(), host::language(), host::isDevelopmentBuild() ? "True" : "False",
                       stage::secondsSinceSceneLoad(), screen::size().x, screen::size().y, screen::density(),
                       graphics.name, graphics.vendor, graphics.version, graphics.maxTextureSize, "");
}

std::string inCapitals(logging::Type type)
{
    return asciiUpper(Debug_Log::nameOf(type));
}

std::string indented(std::string_view trace)
{
    std::string text = replaceAll(trace, "\n", "\n\t");
    // A trace that ends in a line break would leave a lone tab behind. For an empty trace the
    // search gives npos, and npos + 1 wraps to 0, which is harmless.
    text.erase(text.find_last_not_of('\t') + 1);
    return text;
}

/// The first entry, a line that begins with its date, past a fifth of the text; without one, the next whole character.
std::size_t placeToCut(std::string_view text)
{
    std::size_t fifth = text.size() / 5;
    // A failed search gives npos, which is not below size - 1, so it ends the loop as well. The
    // same bound keeps at + 1 inside the text.
    for (std::size_t at = text.find('\n', fifth); at < text.size() - 1; at = text.find('\n', at + 1)) {
        if (text[at + 1] >= '0' && text[at + 1] <= '9')
            return at;
    }

    // In UTF-8 every byte after a character's first has the form 10xxxxxx; cutting before one
    // would split the character.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (fifth < text.size() && continuesCharacter(text[fifth]))
        ++fifth;
    return fifth;
}

}

void Debug_ErrorReport_Script::onEnable()
{
    // The callback holds this object's address, so onDisable has to unsubscribe it.
    subscription_ = logging::subscribe([this](const logging::Message& message) { HandleLog(message); });
}

void Debug_ErrorReport_Script::start()
{
    if (DialogBox) {
        DialogBox_Move = stage::componentOf<GUIMove_Script>(DialogBox);
        DialogBox->setActive(false);
    }

    std::error_code foundOutLater;
    std::filesystem::create_directories(errorReportFolder(), foundOutLater);

    // An error in an earlier component's start has been reported, but could not be offered yet.
    if (!output_lastSent.empty())
        slideDialog(true);
}

void Debug_ErrorReport_Script::update()
{
    // The flag is cleared as it is read, so one Yes opens one mail.
    if (std::exchange(sendEmail, false))
        SendMail();
}

void Debug_ErrorReport_Script::onDisable()
{
    logging::unsubscribe(subscription_);
}

void Debug_ErrorReport_Script::OnClick_SendErrorReport_Yes()
{
    sendEmail = true;
    slideDialog(false);
}

void Debug_ErrorReport_Script::OnClick_SendErrorReport_No()
{
    sendEmail = false;
    slideDialog(false);
}

std::string Debug_ErrorReport_Script::StringSizeLimit(std::string trim, int kbLimit)
{
    // Whole kilobytes are compared, so with a limit of 16 a text of 17407 bytes passes and one of
    // 17408 is cut. Each pass drops at least the oldest fifth and puts a notice in front.
    while (trim.size() / kilobyte > static_cast<std::size_t>(kbLimit)) {
        trim = fmt::format("{} +0000;[LOG];Trimming Logs due to string size limit of {} kB.{}\n\n",
                           DateTime::utcNow().text(), kbLimit, trim.substr(placeToCut(trim)));
    }
    return trim;
}

void Debug_ErrorReport_Script::HandleLog(const logging::Message& message)
{
    // Only an immediate repeat is dropped; the same text after a different message is recorded
    // again.
    if (message.text == output_prev)
        return;

    const std::string moment = DateTime::utcNow().text();
    const std::string type = inCapitals(message.type);
    const std::string stackTrace = indented(message.trace);
    const std::string lineText =
        fmt::format("\n{} +0000;[{}];{}\n{}{}", moment, type, message.text, stackTrace.empty() ? "" : "\t", stackTrace);
    // Added before the error check, so that the file written below contains the error itself.
    debugText += lineText;
    if (debugText.size() > largestRunningReport)
        debugText = StringSizeLimit(std::move(debugText), 2 * logSizeLimit);

    const bool isError = message.type == logging::Type::Error || message.type == logging::Type::Exception;
    // An error with the same text as the last one reported still enters the running report, but
    // brings up no new dialog.
    if (isError && message.text != output_lastSent && clocks::now() > email_timer) {
        const std::string emailLine =
            fmt::format("\n prev screen = {}, new screen = {}\n{}", Game_GlobalVar::currentGameState_prev,
                        Game_GlobalVar::currentGameState, output_prev);
        emailText = emailLine + lineText;
        // Being no longer empty, this also tells start that an early error still waits to be
        // offered.
        output_lastSent = message.text;
        email_timer += clocks::now() + secondsBetweenOffers;
        NexoAnalytics::OnError(emailLine, moment, type, message.text, stackTrace);
        CreateLogFile();
        slideDialog(true);
    }
    // Updated last, because the e-mail text above needs the previous message.
    output_prev = message.text;
}

void Debug_ErrorReport_Script::CreateLogFile()
{
    try {
        const std::filesystem::path file = unusedReportPath();
        // Trimmed before the line breaks are widened, so the heading and the added carriage
        // returns come on top of the limit.
        storage::write(file,
                       reportHeading() + replaceAll(StringSizeLimit(debugText, logSizeLimit), "\n", "\r\n") + "\n");
        // Reached only if the write did not throw. After a failure the collected lines stay for
        // the next report, and the path still names the last file written, if any.
        fullPath = file;
        debugText.clear();
    } catch (const std::runtime_error&) {
        Debug_Log::Out(4, Debug_Log::RED, "Debug_ErrorReport_Script.HandleLog: Error creating log file!");
    }
}

void Debug_ErrorReport_Script::SendMail() const
{
    // The path serves only as proof that a report was written. The mail carries emailText, not the
    // file.
    if (fullPath.empty())
        return;

    const std::string subject = fmt::format("{} - error report", Game_GlobalVar::gameName);
    const std::string body = fmt::format("Please enter your message here\n\n\n\n________\nPlease do not modify this\n\n"
                                         "{}\nModel: {}\nOS: {}\n\n{}________",
                                         buildLine(), host::deviceModel(), host::operatingSystem(), emailText);
    host::open(fmt::format("mailto:{}?subject={}&body={}", Game_GlobalVar::companyEmail_QA(),
                           host::escapeForLink(subject), host::escapeForLink(body)));
}

void Debug_ErrorReport_Script::slideDialog(bool in) const
{
    // Empty until start has found the dialog, so an earlier call does nothing and start repeats
    // it.
    if (DialogBox_Move)
        DialogBox_Move->Move(in);
}
