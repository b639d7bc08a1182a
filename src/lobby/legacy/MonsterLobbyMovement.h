#pragma once

#include "engine/render/SpriteRenderer.h"
#include "lobby/legacy/SensorTalk.h"
#include "lobby/monster/ALobbyMonster.h"

namespace zibbo {

/// One of the older lobby's many monsters. When two meet they chat or fight, and the one that noticed first directs
/// both.
class MonsterLobbyMovement : public ALobbyMonster {
public:
    using Monster = Ref<MonsterLobbyMovement>;

    struct SortParts {
        Ref<SpriteRenderer> sr;
        int order = 0;
    };

    void Init(Rect area, std::string head, bool kinematic);
    /// Leaves a bare puppet, to be carried into a minigame.
    void DoDestroy();

    bool isKinematic() const { return state == MonsterLobbyState::KINEMATIC; }
    /// Either way it drops what it was doing, and ends unturned.
    void isKinematic(bool value);
    bool canTalk() const { return state == MonsterLobbyState::IDLE || state == MonsterLobbyState::MOVE; }
    /// Switches the sensor on, whatever the value.
    void canTalk(bool /*value*/) { sensorTalk->Enabled(true); }

    void RepostionTo(Vec3 pos);
    void RepostionInArea() { RepostionTo(Vec3(RandomPoint(), 0)); }
    /// One step towards the point, in any state.
    bool MoveKinemaitc(Vec3 targetPoint);
    void ToIdleState() override;
    void ToMoveState() override;
    void LookToLeft() { Face(false); }
    void LookToRight() { Face(true); }

    Routine Idle(float time) { return Emote("Idle", time); }
    Routine Talk_01(float time) { return Emote("Talk_01", time); }
    Routine Talk_02(float time) { return Emote("Talk_02", time); }
    Routine Talk_03(float time) { return Emote("Talk_03", time); }
    Routine Kick_01(float time) { return Emote("Kick_01", time); }
    Routine Kick_02(float time) { return Emote("Kick_02", time); }
    Routine Kick_03(float time) { return Emote("Kick_03", time); }
    Routine Celebration(float time, std::function<void()> onEnd);
    /// A name that is no part of a chat or a fight plays "Talk_01".
    Routine AnimActionByNane(const std::string& talk, float time);

    void OnTalk(const Ref<Node>& other);
    void PrepareToTalk(const Node& talkTo);
    static Routine MakeDialog(Monster first, Monster second, std::function<void()> endDialog);
    static Routine DialogByNane(std::string_view dialog, const Monster& first, const Monster& second);
    static Routine NormalDialog(Monster first, Monster second);
    static Routine FightDialog(Monster first, Monster second);
    /// Walks on, and meets nobody for a number of seconds between the two.
    Routine EndTalk(float lowTime, float htghtTime);

    /// While set, the monster walks to `kinemaitcMovePoint`. It is called and cleared on arrival.
    std::function<void()> OnEndKinematicMove;
    Vec3 kinemaitcMovePoint{0};

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void ShowBubbles(std::string_view name) override;

private:
    /// One turn of a dialog. The bubble goes with it, or it would cover the partner's.
    Routine Say(std::string talk, float time);

    Ref<SensorTalk> sensorTalk;
    Ref<Node> textBubblesTemplate;
    FIELDS_WITH(ALobbyMonster, sensorTalk, textBubblesTemplate)

    Ref<Node> textBubblesCanvas;
    std::string headMonsterLavel;
    std::vector<SortParts> partToShort;
};

}  // namespace zibbo
