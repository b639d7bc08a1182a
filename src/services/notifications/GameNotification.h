#pragma once

#include "backend/Notifications.h"
#include "core/Game.h"

namespace zibbo {

/// What travels with a reminder, as JSON.
struct GameNotificationData {
    GameNotificationData() = default;
    explicit GameNotificationData(const std::string& json);

    int minutos = 0;  ///< From scheduling to delivery.
    std::string largeIcon;
    std::string smallIcon;
    std::string analitycDataOnOpen;
    int type = 0;  ///< The trigger that made it.
    std::string body;
    bool scheduleOnClose = false;
    bool cancelOnOpen = false;
    bool cancelOnNewSchedule = false;
    std::int64_t deliveryTimestamp = 0;  ///< Milliseconds on the local wall clock; -1 until it is scheduled.
    FIELDS(minutos, largeIcon, smallIcon, analitycDataOnOpen, type, body, scheduleOnClose, cancelOnOpen,
           cancelOnNewSchedule, deliveryTimestamp)

    std::string ToJson() const;
    std::string ToString() const { return ToJson(); }
};

/// One reminder, as it is stored between runs.
struct GameNotification {
    GameNotification() = default;
    explicit GameNotification(const backend::DeviceNotification& device);

    int id = 0;  ///< The device's id for it; 0 until it is scheduled.
    std::string title;
    std::string body;
    std::string data;
    int badgeNumber = 0;
    FIELDS(id, title, body, data, badgeNumber)

    bool showInForeground = true;
    int BadgeNumber = 0;  ///< What the device is told. It is never stored.

    /// For one that was read from the file.
    void Init() {
        showInForeground = false;
        BadgeNumber = 0;
    }
    std::optional<int> Id() const { return id == 0 ? std::nullopt : std::optional(id); }
    backend::DeviceNotification InternalNotification() const;
    std::string ToString() const;
};

}  // namespace zibbo
