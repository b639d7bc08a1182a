#pragma once

#include "core/Game.h"
#include "engine/render/Camera.h"

namespace zibbo {

enum class ParalaxLayer { LAYER_01, LAYER_02, LAYER_03, LAYER_04, BACKGROUND, BACKGROUND_IINITIAL };

/// An endless background layer. It takes a share of the camera's motion or, with `useInPlace`, scrolls by itself.
class Parallax : public Component {
public:
    enum class SnapToScreen { NONE, TOP, LEFT, RIGHT, BOTTOM };

    zibbo::ParalaxLayer ParalaxLayer() const { return paralaxLayer; }
    float ParallaxEffectX() const { return parallaxEffectX; }
    float ParallaxEffectY() const { return parallaxEffectY; }
    void SetParallaxEffectX(float value) { parallaxEffectX = value; }
    void SetParallaxEffectY(float value) { parallaxEffectY = value; }

    void SetPosX(float x) { node->SetPosition(Vec2(x, node->Position().y)); }
    void SetPosY(float y) { node->SetPosition(Vec2(node->Position().x, y)); }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    void OnParalxMove(bool moving) { isMoving = moving; }
    void Snap();
    void FollowCamera();
    void ScrollInPlace();
    void JumpBack(float length);
    /// Moves the start by one length where the camera has travelled further than that over the layer.
    void Repeat(Vec2 travelled);

    zibbo::ParalaxLayer paralaxLayer = zibbo::ParalaxLayer::LAYER_01;
    Ref<Camera> cam;  ///< The main camera when empty.
    /// The share of the camera's motion; in place, units a second.
    float parallaxEffectX = 0;
    float parallaxEffectY = 0;
    SnapToScreen snapToScreen = SnapToScreen::NONE;
    /// Whether it never repeats along that axis.
    bool ignoreX = false;
    bool ignoreY = false;
    bool useInPlace = false;
    bool isMoving = true;
    FIELDS(paralaxLayer, cam, parallaxEffectX, parallaxEffectY, snapToScreen, ignoreX, ignoreY, useInPlace, isMoving)

    float lenghtX = 0;
    float lenghtY = 0;
    float lenghtXTile = 0;
    float lenghtYTile = 0;
    float startPosX = 0;
    float startPosY = 0;
};

}  // namespace zibbo
