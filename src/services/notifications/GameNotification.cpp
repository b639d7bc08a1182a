#include "services/notifications/GameNotification.h"

namespace zibbo {

GameNotificationData::GameNotificationData(const std::string& json)
    : GameNotificationData(Json::Read<GameNotificationData>(json.empty() ? "{}" : json, Format::PlainJson)) {}

std::string GameNotificationData::ToJson() const {
    return Json::Write(*this, Format::PlainJson);
}

GameNotification::GameNotification(const backend::DeviceNotification& device)
    : id(device.identifier.value_or(0)),
      title(device.title),
      body(device.text),
      data(device.data),
      badgeNumber(device.badge),
      showInForeground(device.showInForeground),
      BadgeNumber(device.badge) {}

backend::DeviceNotification GameNotification::InternalNotification() const {
    return {.identifier = Id(),
            .title = title,
            .text = body,
            .data = data,
            .badge = BadgeNumber,
            .showInForeground = showInForeground};
}

std::string GameNotification::ToString() const {
    return fmt::format("id: {}, title: {}, body: {}, data: {}, badgeNumber: {}", id, title, body, data, badgeNumber);
}

}  // namespace zibbo
