/*
 * Keeps reminders as rows of the shared database and announces them from a loop that looks about
 * once a second. Send adds an undelivered row; the loop marks it delivered, shows it and raises
 * `received`; cancelling and dismissing delete rows. The loop starts with the first registered
 * channel, so reminders sent before that wait in the table.
 */
#include "backend/local/device/LocalNotifications.h"

#include <libnotify/notify.h>

#include "engine/app/Application.h"

namespace backend {
namespace {

constexpr const char* GAME_NAME = "Zibbo";
/// The desktop finds the icon by the name it is installed under, the game's identifier, as its desktop entry does.
const std::string ICON(engine::Application::IDENTIFIER);

// False tells the caller to use the log instead: the run is unattended, libnotify could not start,
// or the desktop refused the bubble. A failed start is tried again with the next reminder.
bool ShowOnDesktop(const DeviceNotification& notification) {
    if (engine::Application::unattended || !(notify_is_initted() || notify_init(GAME_NAME))) {
        return false;
    }
    // A monster's name is part of the text, and the desktop reads markup.
    const std::unique_ptr<char, decltype(&g_free)> text(g_markup_escape_text(notification.text.c_str(), -1), &g_free);
    const char* title = notification.title.empty() ? GAME_NAME : notification.title.c_str();
    const std::unique_ptr<NotifyNotification, decltype(&g_object_unref)> bubble(
        notify_notification_new(title, text.get(), ICON.c_str()), &g_object_unref);
    return notify_notification_show(bubble.get(), nullptr);
}

}  // namespace

void LocalNotifications::RegisterChannel(const NotificationChannel& /*channel*/) {
    // Only the first channel clears the table and starts the loop. A second loop would look at the
    // same rows, and a second clearing could drop reminders that are due but not yet announced.
    if (!watch) {
        // Whatever fell due while the game was closed would now only remind a player who is already here.
        server.database.Execute("DELETE FROM notifications WHERE due < ?", {engine::Calendar::NowMilliseconds()});
        watch = WatchTheClock();
    }
}

Task<> LocalNotifications::WatchTheClock() {
    while (true) {
        co_await engine::Delay(std::chrono::seconds(1));
        // A reminder that falls due just after one look waits for the next, so it may come about a
        // second late.
        for (const Value& row :
             server.database.Query("SELECT id, json FROM notifications WHERE due <= ? AND NOT delivered",
                                   {engine::Calendar::NowMilliseconds()})) {
            // Marked before it is announced, so the row is not picked up again if showing it
            // fails, and a handler of `received` already finds its status Delivered.
            server.database.Execute("UPDATE notifications SET delivered = 1 WHERE id = ?", {row["id"]});
            auto notification = engine::Json::Read<DeviceNotification>(row["json"].AsString());
            // The JSON was written before the row had an id, so the identifier comes from the row.
            notification.identifier = row["id"].AsInt();
            if (!ShowOnDesktop(notification)) {
                engine::Log::Info("Notification: {}", notification.text);
            }
            received(notification);
        }
    }
}

Task<bool> LocalNotifications::RequestPermission() {
    co_await engine::NextFrame();
    co_return true;
}

// The fire time is later compared with NowMilliseconds, so it must be on that clock. A time
// already past is announced at the loop's next look.
int LocalNotifications::Send(const DeviceNotification& notification, const std::string& /*channelId*/) {
    const std::vector<Value> added =
        server.database.Query("INSERT INTO notifications (due, json) VALUES (?, ?) RETURNING id",
                              {notification.fireTime, engine::Json::Write(notification)});
    return added.front()["id"].AsInt();
}

void LocalNotifications::Cancel(int id) {
    server.database.Execute("DELETE FROM notifications WHERE id = ?", {id});
}

// A reminder still waiting is left alone here, whereas Cancel deletes it in either state.
void LocalNotifications::Dismiss(int id) {
    server.database.Execute("DELETE FROM notifications WHERE id = ? AND delivered", {id});
}

void LocalNotifications::CancelAllScheduled() {
    server.database.Execute("DELETE FROM notifications WHERE NOT delivered");
}

void LocalNotifications::DismissAllDisplayed() {
    server.database.Execute("DELETE FROM notifications WHERE delivered");
}

// Unknown covers an id that never existed as well as one whose row was cancelled, dismissed or
// cleared at the start.
NotificationStatus LocalNotifications::Status(int id) const {
    const std::vector<Value> rows = server.database.Query("SELECT delivered FROM notifications WHERE id = ?", {id});
    if (rows.empty()) {
        return NotificationStatus::Unknown;
    }
    return rows.front()["delivered"].AsInt() == 0 ? NotificationStatus::Scheduled : NotificationStatus::Delivered;
}

}  // namespace backend
