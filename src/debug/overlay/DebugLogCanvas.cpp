/*
 * While enabled, writes each log line it hears into a text and scrolls to it, escaping tags in the
 * message on the way.
 */
#include "debug/overlay/DebugLogCanvas.h"

#include "core/extensions/ArrayExtensions.h"
#include "engine/ui/RichText.h"

namespace zibbo {

COMPONENT(DebugLogCanvas)

std::string DebugLogCanvas::ForScreen(std::string_view message) {
    constexpr std::string_view BADGE_END = "</color></b>";
    const std::size_t end = message.starts_with("<b><color=") ? message.find(BADGE_END) : std::string_view::npos;
    // With the badge's closing tags found at 20, the first 20 + 12 = 32 characters pass unescaped.
    // With no badge at the start, or one that is not closed, the cut is 0 and the whole message is
    // escaped.
    const std::size_t badge = end == std::string_view::npos ? 0 : end + BADGE_END.size();
    std::string text = std::string(message.substr(0, badge)) + EscapeTags(message.substr(badge));

    // The mark for an empty list was escaped along with the rest, so its escaped form is searched
    // for and turned back.
    const std::string emptyList = ArrayExtensions::ToPrint(std::vector<int>{}, "");
    const std::string escaped = EscapeTags(emptyList);
    for (std::size_t at = text.find(escaped); at != std::string::npos; at = text.find(escaped, at)) {
        text.replace(at, escaped.size(), emptyList);
    }
    return text;
}

void DebugLogCanvas::OnEnable() {
    Log::OnLine().Add(this, &DebugLogCanvas::HandleLog);
    clearLog->onClick.Add(this, &DebugLogCanvas::ClearLog);
    toTopButton->onClick.Add(this, &DebugLogCanvas::ToTop);
}

void DebugLogCanvas::OnDisable() {
    Log::OnLine().RemoveAll(this);
    clearLog->onClick.RemoveAll(this);
    toTopButton->onClick.RemoveAll(this);
}

void DebugLogCanvas::HandleLog(Log::Level level, const std::string& message) {
    constexpr std::string_view LEVEL_NAMES[] = {"Log", "Warning", "Error"};
    if (consoleOutput) {
        consoleOutput->text += fmt::format("{}: {}\n", LEVEL_NAMES[static_cast<int>(level)], ForScreen(message));
        // The rebuild comes before the scroll, so that the jump to the end counts the new line's
        // height.
        Layout::Rebuild(consoleOutput->node);
        consoleScrollRect->SetNormalizedPosition({0, 0});
    }
}

}  // namespace zibbo
