#pragma once

#include "backend/Notifications.h"
#include "backend/local/Server.h"

namespace backend {

/// Shows the reminders that fall due while the game runs, on the desktop or else in the log.
class LocalNotifications : public Notifications {
public:
    explicit LocalNotifications(Server& shared) : server(shared) {}

    void RegisterChannel(const NotificationChannel& channel) override;
    Task<bool> RequestPermission() override;
    int Send(const DeviceNotification& notification, const std::string& channelId) override;
    void Cancel(int id) override;
    void Dismiss(int id) override;
    void CancelAllScheduled() override;
    void DismissAllDisplayed() override;
    NotificationStatus Status(int id) const override;
    /// A desktop notification cannot start the game.
    std::optional<DeviceNotification> LastResponded() const override { return std::nullopt; }

private:
    Task<> WatchTheClock();

    Server& server;
    Task<> watch;
};

}  // namespace backend
