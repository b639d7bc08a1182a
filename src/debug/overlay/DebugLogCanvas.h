#pragma once

#include "core/Game.h"
#include "engine/ui/Ui.h"

namespace zibbo {

/// Shows the game's log on screen.
class DebugLogCanvas : public Component {
public:
    /// As rich text. The logger's badge and its mark for an empty list keep their colours; the rest may quote a
    /// player, and reads as it stands.
    static std::string ForScreen(std::string_view message);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleLog(Log::Level level, const std::string& message);
    void ClearLog() { consoleOutput->SetText(""); }
    void ToTop() { consoleScrollRect->SetNormalizedPosition({1, 1}); }

    Ref<Text> consoleOutput;
    Ref<ScrollView> consoleScrollRect;
    Ref<Button> clearLog;
    Ref<Button> toTopButton;
    FIELDS(consoleOutput, consoleScrollRect, clearLog, toTopButton)
};

}  // namespace zibbo
