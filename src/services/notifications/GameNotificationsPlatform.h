#pragma once

#include "services/notifications/GameNotification.h"

namespace zibbo {

enum class PermissionStatus { RequestPending, Granted, Denied };

/// The device's side of the reminders: one channel, the permission, and scheduling by id.
class GameNotificationsPlatform {
public:
    GameNotificationsPlatform() : GameNotificationsPlatform({"notifications", "Notifications", "Game notifications"}) {}
    explicit GameNotificationsPlatform(const backend::NotificationChannel& channel) { Init(channel); }
    GameNotificationsPlatform(const GameNotificationsPlatform&) = delete;
    GameNotificationsPlatform& operator=(const GameNotificationsPlatform&) = delete;

    Signal<GameNotification> NotificationReceived;

    void Init(const backend::NotificationChannel& channel);
    /// Stops listening to the device. Call it before letting go of the platform.
    void Dispose();
    Routine RequestNotificationPermission(std::function<void(PermissionStatus)> result);

    GameNotification CreateNotification() const { return {}; }
    /// Writes the delivery time and the device's id back into the notification.
    void ScheduleNotification(GameNotification& gameNotification);
    /// Fires in a few seconds; returns its id.
    int PushNotification(const std::string& title, const std::string& body);
    void CancelNotification(int id);
    void DismissNotification(int id);
    void CancelAllScheduledNotifications();
    void DismissAllDisplayedNotifications();
    std::optional<GameNotification> GetLastNotification() const;
    backend::NotificationStatus CheckScheduledNotificationStatus(int id) const;
    void OnForeground() {}
    void OnBackground() {}

private:
    void OnLocalNotificationReceived(const backend::DeviceNotification& notification) const;

    std::string channelId;
};

}  // namespace zibbo
