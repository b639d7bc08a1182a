#pragma once

#include "services/notifications/GameNotification.h"

namespace zibbo {

enum class LocalNotificationTriggerAction {
    NONE,
    IN_LOBBY,
    COLLECT_DAILY_REWARD,
    COLLECT_FREE_REWARD,
    MINIGAME_RECORD
};

/// One kind of reminder.
class LocalNotificationDefinition : public Asset {
public:
    std::vector<std::string> translationKeyList;
    /// Handed to the device only when the game goes to the background.
    bool scheduleOnClose = false;
    /// Withdrawn when the game is next started.
    bool cancelOnOpen = false;
    /// Withdrawn when its trigger fires again.
    bool cancelOnNewSchedule = true;
    LocalNotificationTriggerAction triggerAction = LocalNotificationTriggerAction::NONE;
    GameNotificationData gameNotificationData;
    FIELDS(translationKeyList, scheduleOnClose, cancelOnOpen, cancelOnNewSchedule, triggerAction, gameNotificationData)

    /// One of its texts, at random.
    const std::string& TranslationKey() const { return Random::Pick(translationKeyList); }
};

class LocalNotificationConfig : public Asset {
public:
    std::vector<Shared<LocalNotificationDefinition>> notifications;
    FIELDS(notifications)

    const auto& Notifications() const { return notifications; }
};

}  // namespace zibbo
