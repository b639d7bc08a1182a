#pragma once

#include "lobby/monster/ALobbyMonster.h"
#include "lobby/monster/BubblesHandler.h"

namespace zibbo {

/// The lobby's one monster. Menus park it, and the entrance walks it through the door.
class MonsterLobbyMovementNEW : public ALobbyMonster {
public:
    /// A new monster stays where its entrance left it.
    void Init(float xMin, float yMin, float xMax, float yMax, bool isNewMonster, std::string voice);
    bool isEndMove() const;
    /// Whether a menu is showing it.
    bool IsParked() const { return isParked; }

    void RepostionInArea();
    /// Parks it.
    void RepostionToSlection(Vec3 position);
    void RepostionTo(Vec3 position) { node->SetPosition(position); }

    /// Ends when it has grown to full size; it walks on from there.
    Routine RepossitionAndMoveToEnterLobby(Vec3 start, Vec3 end);
    Routine InEndMoveCourutine();
    Routine Celebration(float time, std::function<void()> onEnd);

    std::string Voice;

protected:
    void OnPhysicsStep() override;
    void ShowBubbles(std::string_view name) override { bubblesHandler->ShowBubbles(*this, name); }

private:
    Ref<BubblesHandler> bubblesHandler;
    float scaleOnEnterToLobby = 0.5F;
    FIELDS_WITH(ALobbyMonster, bubblesHandler, scaleOnEnterToLobby)

    bool isParked = false;
};

}  // namespace zibbo
