#pragma once

#include "backend/Service.h"

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

struct NotificationChannel {
    static constexpr int DEFAULT_IMPORTANCE = 3;

    std::string id;
    std::string name;
    std::string description;
    int importance = DEFAULT_IMPORTANCE;
};

struct DeviceNotification {
    std::optional<int> identifier;
    std::string title;
    std::string text;
    std::string data;
    std::string smallIcon;
    std::string largeIcon;
    int badge = 0;
    bool showInForeground = false;
    /// Unix milliseconds.
    std::int64_t fireTime = 0;
    FIELDS(title, text, data, smallIcon, largeIcon, badge, showInForeground, fireTime)
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

/// Reminders that the device shows at a set time.
class Notifications : public Service {
public:
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual Task<bool> RequestPermission() = 0;
    /// Returns the notification's id, which is never 0 and never used again.
    virtual int Send(const DeviceNotification& notification, const std::string& channelId) = 0;
    /// Withdraws a notification, scheduled or shown.
    virtual void Cancel(int id) = 0;
    virtual void Dismiss(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void DismissAllDisplayed() = 0;
    virtual NotificationStatus Status(int id) const = 0;
    /// The notification from which the player opened the game, if they did.
    virtual std::optional<DeviceNotification> LastResponded() const = 0;

    Signal<DeviceNotification> received;
};

}  // namespace backend
