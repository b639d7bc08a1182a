#include "services/notifications/GameNotificationsManager.h"

#include "core/D.h"
#include "core/GameManager.h"
#include "core/extensions/ArrayExtensions.h"
#include "core/utils/TimeUtils.h"
#include "engine/locale/Localization.h"
#include "engine/storage/Files.h"

namespace zibbo {
namespace {

bool HasExpired(const GameNotificationData& data) {
    return data.deliveryTimestamp > 0 &&
           TimeUtils::LessThanNow(TimeUtils::MilisecondsToDateTime(data.deliveryTimestamp));
}

}  // namespace

COMPONENT(GameNotificationsManager)
ASSET(LocalNotificationConfig)
ASSET(LocalNotificationDefinition)

void GameNotificationsManager::InicialiceNotifications() {
    Instance->Initialize();
}

Routine GameNotificationsManager::InitializeCourutine() {
    if (Initialized) {
        D::Print("[GameNotificationsManager][InitializeCourutine] NotificationsManager already initialized.");
        co_return;
    }
    if (Platform) {
        Platform->Dispose();
    }
    // Held here too, since a second attempt may replace it during the wait.
    const auto platform = Platform = std::make_shared<GameNotificationsPlatform>();
    serializer.emplace(GameManager::getSavePath(), DefaultFilename);
    PermissionStatus permission = PermissionStatus::Denied;
    co_await platform->RequestNotificationPermission([&](PermissionStatus status) { permission = status; });

    listNotifications = LoadList();
    CancelScheduledNotificationsOnOpen();
    OnForegrounding();
    Initialized = permission == PermissionStatus::Granted;
}

void GameNotificationsManager::OnDestroy() {
    if (Platform) {
        Platform->Dispose();
    }
}

std::vector<GameNotificationsManager::Pending> GameNotificationsManager::LoadList() const {
    try {
        auto stored = serializer->Load<GameNotificationWrapper>().value_or(GameNotificationWrapper());
        std::vector<Pending> list;
        for (GameNotification& notification : stored.list) {
            notification.Init();
            list.push_back({notification, GameNotificationData(notification.data)});
        }
        return list;
    } catch (const ContentError& error) {
        Log::Warning("{} is damaged, and reads as empty: {}", DefaultFilename, error.what());
        return {};
    }
}

void GameNotificationsManager::StoreList() const {
    serializer->Save(GameNotificationWrapper{ArrayExtensions::Map(listNotifications, &Pending::notification)});
}

void GameNotificationsManager::ScheduleNotification(LocalNotificationTriggerAction trigger, const std::string& param1,
                                                    const std::string& param2) {
    if (Instance->IsReady()) {
        ScheduleNotification(trigger, TextArguments{{"param1", param1}, {"param2", param2}});
        // A reminder that cannot be stored is no reason to stop the reward or the run that caused it.
        Instance->Guarded([] { Instance->StoreList(); });
    }
}

void GameNotificationsManager::ScheduleNotification(LocalNotificationTriggerAction trigger,
                                                    const TextArguments& dataTranslation) {
    GameNotificationsManager& manager = *Instance;
    if (!manager.IsReady()) {
        return;
    }
    manager.CancelScheduledNotificationsWithCondition(
        [trigger](const GameNotificationData& data) {
            return data.cancelOnNewSchedule && data.type == static_cast<int>(trigger);
        },
        true);
    for (const auto& definition : manager.notificationConfig->Notifications()) {
        if (definition->triggerAction != trigger) {
            continue;
        }
        manager.listNotifications.push_back(
            manager.CreateAndFillGameNotification(*definition, trigger, dataTranslation));
        if (!definition->scheduleOnClose) {
            manager.Platform->ScheduleNotification(manager.listNotifications.back().notification);
        }
    }
}

GameNotificationsManager::Pending GameNotificationsManager::CreateAndFillGameNotification(
    const LocalNotificationDefinition& definition, LocalNotificationTriggerAction type,
    const TextArguments& dataTranslation) const {
    GameNotificationData data = definition.gameNotificationData;
    data.type = static_cast<int>(type);
    data.body = LocalizeTranslationKey(definition, dataTranslation);
    data.scheduleOnClose = definition.scheduleOnClose;
    data.cancelOnOpen = definition.cancelOnOpen;
    data.cancelOnNewSchedule = definition.cancelOnNewSchedule;
    data.deliveryTimestamp = -1;

    GameNotification notification = Platform->CreateNotification();
    notification.body = data.body;
    notification.data = data.ToJson();
    return {notification, data};
}

std::string GameNotificationsManager::LocalizeTranslationKey(const LocalNotificationDefinition& definition,
                                                             const TextArguments& dataTranslation) {
    return LocalizeKey(definition.TranslationKey(), dataTranslation);
}

std::string GameNotificationsManager::LocalizeKey(const std::string& translationKey, const TextArguments& dictionary) {
    return Localization::Get(fmt::format("{}/{}", TableReference, translationKey), dictionary);
}

void GameNotificationsManager::PushNotification(const std::string& title, const std::string& body) {
    if (Instance->Platform) {
        Instance->Platform->PushNotification(title, body);
    }
}

void GameNotificationsManager::OnAppFocus(bool focused) {
    if (!IsReady()) {
        return;
    }
    if (focused) {
        OnForegrounding();
    } else {
        OnBackground();
    }
}

void GameNotificationsManager::OnForegrounding() {
    CancelScheduledNotificationsOnForeground();
    CancelScheduledNotificationsOnExpire();
}

void GameNotificationsManager::OnBackground() {
    ScheduleNotificationsOnBackground();
    if (printLisrtSheduledNotifications) {
        Log::Info("[GameNotificationsManager] [OnBackground] listSheduledNotifications Data: {}", PrintList());
    }
    StoreList();
}

void GameNotificationsManager::ScheduleNotificationsOnBackground() {
    // Focus can be lost twice in a row; the copies of the first time must not stay on the device.
    CancelScheduledNotificationsOnForeground();
    for (auto& [notification, data] : listNotifications) {
        if (data.scheduleOnClose) {
            Platform->ScheduleNotification(notification);
        }
    }
}

void GameNotificationsManager::CancelScheduledNotificationsOnForeground() {
    CancelScheduledNotificationsWithCondition(&GameNotificationData::scheduleOnClose, false);
}

void GameNotificationsManager::CancelScheduledNotificationsOnOpen() {
    CancelScheduledNotificationsWithCondition(&GameNotificationData::cancelOnOpen, true);
}

void GameNotificationsManager::CancelScheduledNotificationsOnExpire() {
    CancelScheduledNotificationsWithCondition(HasExpired, true);
}

void GameNotificationsManager::CancelScheduledNotificationsWithCondition(
    const std::function<bool(const GameNotificationData&)>& condition, bool clear) {
    std::erase_if(listNotifications, [&](const Pending& pending) {
        const bool matches = condition(pending.data);
        if (const std::optional<int> id = pending.notification.Id(); matches && id) {
            Platform->CancelNotification(*id);
        }
        return matches && clear;
    });
}

void GameNotificationsManager::TriggerPrintSheduledNotifications() {
    Instance->printLisrtSheduledNotifications = !Instance->printLisrtSheduledNotifications;
}

void GameNotificationsManager::PrintSheduledNotifications() {
    const std::optional<SaveJSON>& file = Instance->serializer;
    Log::Info("[GameNotificationsManager] stored: {}", file ? Files::Read(file->File()).value_or("") : "");
    Log::Info("[GameNotificationsManager] pending: {}", Instance->PrintList());
}

std::string GameNotificationsManager::PrintList() const {
    return ArrayExtensions::ToPrint(
        listNotifications, [](const Pending& pending) { return pending.notification.data; }, ", \n");
}

}  // namespace zibbo
