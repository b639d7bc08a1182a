#include "services/notifications/GameNotificationsPlatform.h"

#include "backend/Backend.h"
#include "core/utils/TimeUtils.h"

namespace zibbo {
namespace {

backend::Notifications& Device() {
    return backend::Backend().notifications;
}

std::int64_t FireTimeIn(std::chrono::milliseconds delay) {
    return Calendar::NowMilliseconds() + delay.count();
}

}  // namespace

void GameNotificationsPlatform::Init(const backend::NotificationChannel& channel) {
    channelId = channel.id;
    Device().RegisterChannel(channel);
    Device().received.Add(this, &GameNotificationsPlatform::OnLocalNotificationReceived);
}

void GameNotificationsPlatform::Dispose() {
    Device().received.RemoveAll(this);
}

Routine GameNotificationsPlatform::RequestNotificationPermission(std::function<void(PermissionStatus)> result) {
    result(co_await Device().RequestPermission() ? PermissionStatus::Granted : PermissionStatus::Denied);
}

void GameNotificationsPlatform::ScheduleNotification(GameNotification& gameNotification) {
    GameNotificationData data(gameNotification.data);
    data.deliveryTimestamp = TimeUtils::GetMiliseconds(TimeUtils::MinutsToNowDateTime(data.minutos));
    gameNotification.data = data.ToJson();

    backend::DeviceNotification notification = gameNotification.InternalNotification();
    notification.smallIcon = data.smallIcon;
    notification.largeIcon = data.largeIcon;
    notification.fireTime = FireTimeIn(std::chrono::minutes(data.minutos));
    gameNotification.id = Device().Send(notification, channelId);
}

int GameNotificationsPlatform::PushNotification(const std::string& title, const std::string& body) {
    return Device().Send({.title = title,
                          .text = body,
                          .smallIcon = "icon_small",
                          .largeIcon = "icon_large",
                          .fireTime = FireTimeIn(20s)},
                         channelId);
}

void GameNotificationsPlatform::CancelNotification(int id) {
    Device().Cancel(id);
}

void GameNotificationsPlatform::DismissNotification(int id) {
    Device().Dismiss(id);
}

void GameNotificationsPlatform::CancelAllScheduledNotifications() {
    Device().CancelAllScheduled();
}

void GameNotificationsPlatform::DismissAllDisplayedNotifications() {
    Device().DismissAllDisplayed();
}

std::optional<GameNotification> GameNotificationsPlatform::GetLastNotification() const {
    return std::optional<GameNotification>(Device().LastResponded());
}

backend::NotificationStatus GameNotificationsPlatform::CheckScheduledNotificationStatus(int id) const {
    return Device().Status(id);
}

void GameNotificationsPlatform::OnLocalNotificationReceived(const backend::DeviceNotification& notification) const {
    NotificationReceived(GameNotification(notification));
}

}  // namespace zibbo
