#pragma once

#include "core/SingletonScene.h"
#include "core/files/SaveJSON.h"
#include "engine/locale/TextArguments.h"
#include "services/notifications/GameNotificationsPlatform.h"
#include "services/notifications/LocalNotificationConfig.h"

namespace zibbo {

/// Reminds the player of the game. Until it is initialised and has the device's permission, it schedules nothing.
class GameNotificationsManager : public SingletonScene<GameNotificationsManager> {
public:
    static constexpr const char* DefaultFilename = "notifications.bin";
    static constexpr const char* TableReference = "Local_Push_Notification_Localization_Table";

    /// The form of the stored file.
    struct GameNotificationWrapper {
        std::vector<GameNotification> list;
        FIELDS(list)
    };

    static void InicialiceNotifications();
    /// Schedules the trigger's reminders and stores the list. The texts fill {param1} and {param2}.
    static void ScheduleNotification(LocalNotificationTriggerAction trigger, const std::string& param1 = {},
                                     const std::string& param2 = {});
    /// The same, without storing the list.
    static void ScheduleNotification(LocalNotificationTriggerAction trigger, const TextArguments& dataTranslation);
    static std::string LocalizeKey(const std::string& translationKey, const TextArguments& dictionary);
    static void PushNotification(const std::string& title, const std::string& body);
    static void EnableConsent(bool enable) { Instance->Initialized = enable; }
    static void TriggerPrintSheduledNotifications();
    static void PrintSheduledNotifications();

protected:
    void OnAwake() override {}
    void OnAppFocus(bool focused) override;
    void OnDestroy() override;

private:
    struct Pending {
        GameNotification notification;
        /// As it was when the reminder was made or loaded.
        GameNotificationData data;
    };

    bool IsReady() const { return Platform && Initialized; }
    void Initialize() { StartRoutine(InitializeCourutine()); }
    Routine InitializeCourutine();
    std::vector<Pending> LoadList() const;
    void StoreList() const;
    std::string PrintList() const;
    Pending CreateAndFillGameNotification(const LocalNotificationDefinition& definition,
                                          LocalNotificationTriggerAction type,
                                          const TextArguments& dataTranslation) const;
    static std::string LocalizeTranslationKey(const LocalNotificationDefinition& definition,
                                              const TextArguments& dataTranslation);
    void ProcessInitialNotifications() const { Platform->GetLastNotification(); }
    void OnForegrounding();
    void OnBackground();
    void ScheduleNotificationsOnBackground();
    void CancelScheduledNotificationsOnForeground();
    void CancelScheduledNotificationsOnOpen();
    void CancelScheduledNotificationsOnExpire();
    /// Withdraws them from the device; with `clear` they also leave the list.
    void CancelScheduledNotificationsWithCondition(const std::function<bool(const GameNotificationData&)>& condition,
                                                   bool clear);

    Shared<LocalNotificationConfig> notificationConfig;
    bool printLisrtSheduledNotifications = false;
    FIELDS(notificationConfig, printLisrtSheduledNotifications)

    Shared<GameNotificationsPlatform> Platform;
    std::optional<SaveJSON> serializer;
    bool Initialized = false;
    std::vector<Pending> listNotifications;
};

}  // namespace zibbo
