#pragma once

#include "monster/legacy/oldest/MonsterSaver.h"

namespace zibbo {

/// Dresses a monster from the first record that its saver has left, so several loaders take the records in turn.
class MonsterDataLoader : public Component {
public:
    /// Gives each slot its label. Where the slots are an older rig's, it brings the extra parts that go with them.
    static void Dress(const std::vector<Ref<SpriteResolver>>& slots, const std::vector<std::string>& labels);

    /// With no record left, the monster stays as it is.
    void LoadData();
    void SetSprites() const { Dress(spr, mData.Labels()); }

    Ref<MonsterSaver> mSaver;

protected:
    void OnStart() override { LoadData(); }

private:
    /// Head, body, left arm, right arm, left leg, right leg.
    std::vector<Ref<SpriteResolver>> spr;
    /// Leaves the record for the next loader.
    bool dontDestroyData = false;
    FIELDS(mSaver, spr, dontDestroyData)

    MonsterData mData;
};

}  // namespace zibbo
