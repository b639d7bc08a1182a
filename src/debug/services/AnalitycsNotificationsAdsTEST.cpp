/*
 * Fills a tabbed panel with buttons that try out services, analytics events, notifications and
 * adverts. Each tab has a function that returns a list of entries, a label with an action, and the
 * component turns the chosen list into buttons. Selecting a tab runs through TabSystem to
 * OnTabSelected, which clears the old buttons and builds the new ones, after which TabSystem
 * measures the list. The component must listen before it shows the first tab itself, since the one
 * shown during construction had no listener. Results go to the log.
 */
#include "debug/services/AnalitycsNotificationsAdsTEST.h"

#include <fmt/chrono.h>

#include "backend/Backend.h"
#include "core/extensions/TransformExtensions.h"
#include "core/utils/TimeUtils.h"
#include "debug/overlay/DebugCanvas.h"
#include "debug/services/TestAdverts.h"
#include "services/analytics/AnalitycsManager.h"
#include "services/notifications/GameNotificationsManager.h"
#include "services/notifications/PushNotificationsManager.h"

namespace zibbo::test {

namespace {

struct Entry {
    std::string name;
    std::function<void()> onClick;
};
using Entries = std::vector<Entry>;
using Analytics = AnalitycsManager;
using Reminders = GameNotificationsManager;

Entries Initializations() {
    // Takes a plain function pointer, which fits static functions and lambdas that capture
    // nothing. The END line tells only that the call returned.
    const auto entry = [](const std::string& verb, const std::string& service, void (*initialize)()) {
        return Entry{verb + " " + service, [service, initialize] {
                         Log::Info("[CreateInicializations][{}] >> START - Initialize", service);
                         initialize();
                         Log::Info("[CreateInicializations][{}] >> END - Initialize", service);
                     }};
    };
    // The last entry wraps its call in a lambda because GiveConsent needs the instance, which is
    // then looked up at the click and not when the tab is built.
    return {
        entry("Initialize", "PushNotificationsManager", PushNotificationsManager::InicialiceNotifications),
        entry("Initialize", "GameNotificationsManager", Reminders::InicialiceNotifications),
        entry("GiveConsent", "AnalitycsManager", [] { Analytics::Instance->GiveConsent(); }),
    };
}

/// An event that reports a duration has its clock stamped, and is sent a while later.
struct TestEvent {
    std::string name;
    void (*send)() = nullptr;
    // Null for an event without a duration, which is sent with no wait; the duration below is then
    // ignored.
    void (*stamp)() = nullptr;
    std::chrono::milliseconds duration{};
};

// Takes the event by value, so that the coroutine still owns it after the wait, when the caller's
// copy may be gone. For the store visit the clock is stamped first and the event sent 3 s later;
// stamping after the wait would lose those seconds.
Task<> Send(TestEvent event) {
    Log::Info("[AnalytcsTEST] >> START - {}", event.name);
    if (event.stamp) {
        event.stamp();
        co_await Delay(event.duration);
    }
    event.send();
    Log::Info("[AnalytcsTEST] >> END - {}", event.name);
}

void SendMinigamePlayed() {
    Analytics::SendMinigamePlayed(
        {.minigameName = "TEST_MINIGAME_PLAYED", .userScore = 100, .lastDifficultyLevel = "01_01", .monsterLevel = 1});
}

void SendMonsterCreated() {
    Analytics::SendMonsterCreated({.monstersCount = 1,
                                   .monsterPieceHead = 1,
                                   .monsterPieceBody = 1,
                                   .monsterPieceLeftArm = 1,
                                   .monsterPieceRightArm = 1,
                                   .monsterPieceLeftLeg = 1,
                                   .monsterPieceRightLeg = 1});
}

// The earlier pieces are all 1 and the later ones differ from them and from each other, so two
// swapped fields would show in the event.
void SendMonsterEdited() {
    Analytics::SendMonsterEdited({.monsterLevel = 5,
                                  .monstersCount = 1,
                                  .prevMonsterPieceHead = 1,
                                  .prevMonsterPieceBody = 1,
                                  .prevMonsterPieceLeftArm = 1,
                                  .prevMonsterPieceRightArm = 1,
                                  .prevMonsterPieceLeftLeg = 1,
                                  .prevMonsterPieceRightLeg = 1,
                                  .monsterPieceHead = 2,
                                  .monsterPieceBody = 4,
                                  .monsterPieceLeftArm = 5,
                                  .monsterPieceRightArm = 6,
                                  .monsterPieceLeftLeg = 7,
                                  .monsterPieceRightLeg = 8});
}

Entries AnalyticsEvents() {
    // The button keeps its own copy of the event, and each click hands Send a fresh one. The
    // event's name serves as both label and log text.
    const auto entry = [](const TestEvent& event) { return Entry{event.name, [event] { Send(event); }}; };
    const Entry freeReward =
        entry({"SendFreeReward", [] { Analytics::SendFreeReward({FreeRewardType::SOCIAL_REWARD, "Facebook"}); }});
    // The first entry is written out by hand because its label differs from the name it logs.
    return {
        {"SendMinigamePlayed - 5s",
         [] { Send({"Minigame played - 5s", SendMinigamePlayed, Analytics::StartMinigamePlayed, 5s}); }},
        freeReward,
        freeReward,
        entry({"SendStoreVisit", [] { Analytics::SendStoreVisit({StorePreviousScreen::LOBBY}); },
               Analytics::StartStoreVisit, 3s}),
        entry({"SendStoreTabsOpened", [] { Analytics::SendStoreTabsOpened({StoreTab::PIECES}); }}),
        entry({"SendStoreItemDetailsImpressions",
               [] { Analytics::SendStoreItemDetailsImpressions({"006_Pack_Monster_Frankestein__TEST"}); }}),
        entry({"SendMonsterCreated", SendMonsterCreated, Analytics::StartMonsterCreated, 3s}),
        entry({"SendMonsterDeleted", [] { Analytics::SendMonsterDeleted({.monstersCount = 2, .monsterLevel = 1}); }}),
        entry({"SendMonsterEdited", SendMonsterEdited, Analytics::StartMonsterEdited, 3s}),
    };
}

// The first two texts are given a value for param1, the daily reward pair an empty set of
// arguments.
void PrintLocalizedTexts() {
    const TextArguments name{{"param1", "TEST_NAME"}};
    Log::Info("[PushNotificationsTEST] >> {} - {} - {} - {}", Reminders::LocalizeKey("close_3h_1", name),
              Reminders::LocalizeKey("close_3h_2", name), Reminders::LocalizeKey("daily_reward_24h_available_1", {}),
              Reminders::LocalizeKey("daily_reward_24h_available_2", {}));
}

// Takes a time ten minutes ahead to milliseconds and back, so the two printed dates can be
// compared. LessThanNow is then tried on both sides of the present, with the time ahead and with
// one ten minutes past.
void PrintTimes() {
    using namespace TimeUtils;
    constexpr double MINUTES = 10;
    const auto print = [](std::string_view name, const auto& value) {
        Log::Info("[PushNotificationsTEST] >> {}: {}", name, value);
    };
    // gmtime takes whole seconds, so the fraction is cut off first: 12:00:59.900 prints as
    // 12:00:59.
    const auto text = [](DateTime time) {
        return fmt::format("{:%F %T}",
                           fmt::gmtime(std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count()));
    };
    Reminders::TriggerPrintSheduledNotifications();
    const DateTime ahead = MinutsToNowDateTime(MINUTES);
    const DateTime madeBack = MilisecondsToDateTime(GetMiliseconds(ahead));
    print("dateTime", text(ahead));
    print("miliseconds", GetMiliseconds(ahead));
    print("dateTimeNext", text(madeBack));
    print("isLessThanNow", LessThanNow(madeBack));
    print("TimeUtils.LessThanNow(TimeUtils.MinutsToNowDateTime(-10))", LessThanNow(MinutsToNowDateTime(-MINUTES)));
}

/// Goes straight to the device, past the game's own list of reminders.
void ScheduleNotification(const std::string& title, const std::string& body, const std::string& timeInMinutes) {
    // Parts of a minute count, to the nearest millisecond: "0.5" gives 30000 and "5" gives 300000.
    // Text that does not begin with a number makes std::stod throw, and nothing is sent.
    const auto delay = std::chrono::round<std::chrono::milliseconds>(std::stod(timeInMinutes) * 1min);
    backend::Notifications& device = backend::Backend().notifications;
    // The fire time is a moment and not a delay, hence the sum: one minute from a clock at 1000000
    // is 1060000. The returned id is what the status is asked by.
    const int id = device.Send({.title = title,
                                .text = body,
                                .data = "DATA",
                                .smallIcon = "icon_small",
                                .largeIcon = "icon_large",
                                .fireTime = Calendar::NowMilliseconds() + delay.count()},
                               "notifications");
    Log::Info("[PushNotificationsTEST] notificationStatus: {}", EnumName(device.Status(id)));
    Log::Info("[PushNotificationsTEST] notificationId: {}", id);
}

Entries Notifications() {
    using enum LocalNotificationTriggerAction;
    // The minutes stay text because they also go into the name, which is both the button's label
    // and the notification's body: "5" makes "Custom 5 min".
    const auto custom = [](const std::string& minutes) {
        const std::string name = fmt::format("Custom {} min", minutes);
        return Entry{name, [name, minutes] { ScheduleNotification("CUSTOM", name, minutes); }};
    };
    return {
        {"Localice Test", PrintLocalizedTexts},
        {"Print SheduledNotifications", PrintTimes},
        {"Print Status", Reminders::PrintSheduledNotifications},
        {"Daily Reward", [] { Reminders::ScheduleNotification(COLLECT_DAILY_REWARD); }},
        {"Free Reward", [] { Reminders::ScheduleNotification(COLLECT_FREE_REWARD, "MONSTER_NAME", "GAME_NAME"); }},
        {"Close Lobby", [] { Reminders::ScheduleNotification(IN_LOBBY, std::string("MONSTER_NAME")); }},
        {"Minigame Record", [] { Reminders::ScheduleNotification(MINIGAME_RECORD, "MONSTER_NAME", "GAME_NAME"); }},
        custom("1"),
        custom("5"),
        custom("30"),
    };
}

// Starts the impression for the advert's kind before showing it. The END line with a status comes
// from the callback, the other as soon as ShowAdvert returns, so the latter does not mean that the
// advert has ended.
void TryAdvert(AdManager::Type type) {
    const bool isRewarded = type == AdManager::Type::REWARDED_VIDEO;
    const std::string kind(EnumName(type));
    Log::Info("[AnalytcsTEST] >> START - Anuncio {}", kind);
    (isRewarded ? Analytics::StartAdRewardedImpresion : Analytics::StartAdIntersitialImpresion)("TEST_" + kind);
    ShowAdvert(type, [isRewarded](std::string_view status) {
        Log::Info("[AnalytcsTEST] >> END - {}: {}", isRewarded ? "ShowRewardedAd" : "ShowInterstitialAd", status);
    });
    Log::Info("[AnalytcsTEST] >> END - Anuncio {}", kind);
}

Entries Adverts() {
    return {
        {"Anuncio INTERSTITIAL", [] { TryAdvert(AdManager::Type::INTERSTITIAL); }},
        {"Anuncio REWARDED", [] { TryAdvert(AdManager::Type::REWARDED_VIDEO); }},
    };
}

}  // namespace

COMPONENT(AnalitycsNotificationsAdsTEST)

Task<> AnalitycsNotificationsAdsTEST::CreateTabs() {
    co_await Delay(100ms);
    // The component can be destroyed during the wait, so this comes before any member is touched.
    if (IsAlive()) {
        // The canvas must exist by now, as the tab systems live in its instance. The names must
        // keep the order of SETS in OnTabSelected.
        TabSystem& tabs =
            DebugCanvas::CreateOrGetTabSystem(parentTabPanel, {"Inicializations", "Analitycs", "Notifications", "Ads"});
        // The callback holds this component and the tab system without owning them, so both must
        // be there whenever a tab is selected. Assigning it replaces an earlier listener.
        tabs.OnTabSelected = [this, &tabs](int index) { OnTabSelected(tabs, index); };
        // The tabs showed their first before anybody listened.
        tabs.ShowTab(0);
    }
}

void AnalitycsNotificationsAdsTEST::OnTabSelected(const TabSystem& tabs, int index) {
    // In the order of the tab names, so index 2 means Notifications. These are functions, so only
    // the chosen set is built, anew at each selection.
    constexpr std::array SETS{Initializations, AnalyticsEvents, Notifications, Adverts};
    Log::Info("Analitics tab {}", index);
    // TabSystem has already turned away an index without a name, so with four tabs 0 to 3 stay as
    // they are.
    setOfButtons = index % tabs.CountTabs();
    // Without this, each selection would add its buttons below those of the last. It also has to
    // happen before TabSystem counts the rows.
    TransformExtensions::DestoryChild(tabs.ContentPanel());
    for (const Entry& entry : SETS.at(setOfButtons)()) {
        DebugCanvas::CreateButton(tabs.ContentPanel(), entry.name, entry.onClick);
    }
}

}  // namespace zibbo::test
