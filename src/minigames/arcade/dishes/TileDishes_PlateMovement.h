#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/arcade/dishes/TileDishes_PlayerController.h"

namespace zibbo {

/// A dish. Caught, it rides with the tray and scores once it has settled; on the ground it breaks, and takes its point
/// back. Its animator has the states "Caught" and "Scored".
class TileDishes_PlateMovement : public Component {
public:
    static void ShowParticles(const Ref<Node>& particles, Vec2 position);
    static void HideParticles(const Ref<Node>& particles, Vec2 position);
    void OnCollisionEnter(const Collision& collision) override;

    /// It has been caught.
    bool hasFallen = false;

private:
    void OnCreate() override;
    void OnFrame() override;

    void Land(const Node& support);
    void Score();
    void ServeTower();
    void Break();

    /// Seconds on the stack before it scores.
    float requiredTime = 0;
    float extraTime = 0;
    /// Whether a clock flies to the timer when it scores.
    bool showsExtraTime = false;
    /// It floats down under a parasol, and has its full weight once it is caught.
    float caughtGravityScale = 1;
    /// `picture` shows one of these.
    std::vector<Shared<Sprite>> looks;
    Ref<SpriteRenderer> picture;
    FIELDS(requiredTime, extraTime, showsExtraTime, caughtGravityScale, looks, picture)

    Ref<TileDishes_PlayerController> player;
    Ref<Rigidbody> rb2D;
    bool hasAddPoint = false;
    bool hasSubtractPoint = false;
    /// It scored in the endless mode.
    bool activateLastLevel = false;
};

}  // namespace zibbo
