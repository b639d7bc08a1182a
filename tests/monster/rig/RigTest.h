/*
 * Common ground for the rig tests: it shows a rig, lets it finish dressing, reads its parts and
 * paint, and plays touches. Show comes first, because the lookups go through `rig` and Touch needs
 * the main camera.
 */
#pragma once

#include "core/signals/UiSignalsMonsterCreator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "monster/MonsterSignals.h"
#include "monster/rig/MonsterPartHandler.h"
#include "monster/rig/MonsterTemplateNEW.h"
#include "playtest/SeedMonster.h"
#include "support/CoreTest.h"

namespace zibbo {

/// One of the game's rigs, standing at the origin in front of a camera.
class RigTest : public CoreTest {
protected:
    using Creator = UiSignalsMonsterCreator;

    void Show(const std::string& rigTemplate) {
        Build("- {name: Camera, position: [0, 2], Camera: {size: 5}}");
        // A second call points `rig` at the new rig but destroys nothing here.
        rig = Build("- {name: Rig, use: monster/" + rigTemplate + "}")->Get<MonsterTemplateNEW>();
        Settle();
    }
    static void Settle() { FrameLoop::Run(1.5); }

    Ref<SpriteRenderer> Part(const std::string& path) const { return rig->node->Find(path)->Get<SpriteRenderer>(); }
    bool IsPainted(const std::string& path) const {
        // Compares pixels, so a stroke that changes none of them does not count as paint.
        return Part(path)->Picture()->CopyPixels() != Part(path)->sprite->GetTexture()->CopyPixels();
    }
    std::vector<std::string> Extras() const {
        std::vector<std::string> keys;
        for (const Ref<MonsterPartHandler>& part : rig->node->GetAllInChildren<MonsterPartHandler>()) {
            if (part->IsExtraPart()) keys.push_back(part->GetSpriteRenderer()->sprite->Key());
        }
        return keys;
    }

    /// A finger through points of the world.
    static void Touch(const std::vector<Vec2>& points) {
        // Takes at least one point, since the press lands on the first. Each point then gets its
        // own frame, so a single point makes a dab.
        InputFeed::Press(0, Camera::Main()->WorldToScreen(points.front()));
        for (const Vec2& point : points) {
            InputFeed::Move(0, Camera::Main()->WorldToScreen(point));
            FrameLoop::Step();
        }
        InputFeed::Release(0);
        FrameLoop::Run(0.05);
    }

    Ref<MonsterTemplateNEW> rig;
};

}  // namespace zibbo
