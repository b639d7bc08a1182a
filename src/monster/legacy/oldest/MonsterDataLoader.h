#pragma once

#include "monster/legacy/oldest/MonsterSaver.h"

namespace zibbo {

/// Dresses a monster from the first record that its saver has left, so several loaders take the records in turn.
class MonsterDataLoader : public Component {
public:
    /// Throws when there is no record.
    void LoadData();
    void SetSprites() const;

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
