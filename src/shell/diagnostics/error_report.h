#pragma once

#include "engine/core/log.h"
#include "engine/core/objects/object.h"

#include <filesystem>

class GUIMove_Script;

/// "ErrorReport_Logs" in the data folder, where the reports are saved.
std::filesystem::path errorReportFolder();

/// Keeps a running report of the log. At an error it saves that as a numbered file in "ErrorReport_Logs" and offers
/// to mail it, at ever longer intervals.
class Debug_ErrorReport_Script : public Component {
public:
    /// `dialog` is the sliding panel that makes the offer. It gets hidden, so this component sits elsewhere.
    explicit Debug_ErrorReport_Script(Ref<Object> dialog = {}) : DialogBox(std::move(dialog)) {}

    /// The dialog's two buttons.
    void OnClick_SendErrorReport_Yes();
    void OnClick_SendErrorReport_No();

    /// The text without as many of its oldest lines as it takes to fit in that many whole kilobytes.
    static std::string StringSizeLimit(std::string trim, int kbLimit);

    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;

private:
    void HandleLog(const logging::Message& message);
    void CreateLogFile();
    void SendMail() const;
    void slideDialog(bool in) const;

    Ref<Object> DialogBox;
    Ref<GUIMove_Script> DialogBox_Move;
    std::string debugText; ///< Every message since the last report file.
    std::string emailText;
    std::string output_prev;
    std::string output_lastSent;
    float email_timer = 0; ///< No report is offered before this time.
    bool sendEmail = false;
    std::filesystem::path fullPath; ///< Of the last report file.
    int subscription_ = 0;
};
