#pragma once

#include "engine/animation/Animator.h"
#include "engine/paint/PaintSurface.h"
#include "engine/paint/PaintTool.h"
#include "monster/creator/SceneMonsterCreatorNEWLevelController.h"

namespace zibbo {

/// Answers the child's work with sound, sparks and the monster's own moods. The monster holds still to be painted.
class CreatorReactions : public Component {
protected:
    void OnCreate() override;

private:
    void OnSwap(const std::string& category, const std::string& label);
    void OnNewSurfaces(const std::vector<Ref<PaintSurface>>& list);
    void OnDraw() const;
    void OnSaved();
    /// Stays in that state, and returns to it after an emote.
    void Hold(const std::string& state);
    void Emote(const std::string& state);
    void Rest() const { monster->Play(restingState); }

    Ref<SceneMonsterCreatorNEWLevelController> creator;
    Ref<Animator> monster;
    Ref<Node> swapEffect;
    Ref<Node> savedEffect;
    /// By the tool's name.
    std::map<std::string, std::string> toolSounds;
    /// Shown until the first stroke.
    Ref<Node> paintHint;
    FIELDS(creator, monster, swapEffect, savedEffect, toolSounds, paintHint)

    std::vector<Ref<PaintSurface>> surfaces;
    PaintTool tool = PaintTool::Brush;
    std::string restingState = "Idle";
};

}  // namespace zibbo
