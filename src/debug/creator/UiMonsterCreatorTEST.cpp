/*
 * Writes a log line for each of seven signals of the creator's screen. Separately, while
 * `useUpdate` is set, it offers two test amounts to their counters every frame.
 */
#include "debug/creator/UiMonsterCreatorTEST.h"

#include "core/signals/UiSignalsMonsterCreator.h"
#include "debug/shop/TestAmount.h"

namespace zibbo::test {

COMPONENT(UiMonsterCreatorTEST)

void UiMonsterCreatorTEST::OnStart() {
    using Hub = UiSignalsMonsterCreator;
    // Being static, it can be used by the listeners below without a capture. It takes a view,
    // which is fine for the joined strings: each temporary lives until the call has ended.
    static constexpr auto PRINT = [](std::string_view click) { Log::Info("UiMonsterCreatorTEST - {}", click); };
    Hub::_OnClickPart.Add(this, [](const std::string& category, bool) { PRINT("OnClickPart - " + category); });
    Hub::_OnClickColoring.Add(this, [](const std::string& category) { PRINT("OnClickColoring - " + category); });
    Hub::_OnClickBuy.Add(this, [](const std::string& piece) { PRINT("OnClickBuy - " + piece); });
    Hub::_OnClickAds.Add(this, [](const std::string& piece) { PRINT("OnClickAds - " + piece); });
    Hub::_OnClickMonsterPart.Add(this, [](const std::string& piece) { PRINT("OnClickMonsterPart - " + piece); });
    Hub::_OnClickVoice.Add(this, [] { PRINT("OnClickVoice"); });
    Hub::_OnClickDone.Add(this, [] { PRINT("OnClickDone"); });
}

void UiMonsterCreatorTEST::OnFrame() {
    if (useUpdate) {
        // The previous amount is kept per counter, so the two change independently.
        ShowIfChanged(cointSuto, testCointSuto, prevTestCointSuto);
        ShowIfChanged(cointMonster, testCointMonster, prevTestCointMonster);
    }
}

}  // namespace zibbo::test
