#pragma once

#include "monster/legacy/rig/MonsterPainter.h"
#include "monster/records/DataMonster.h"

namespace zibbo {

/// Saves the older rig on its node as a record and a folder of pictures, and dresses it again from them.
class MonsterPersist : public Component {
public:
    using Pictures = std::map<std::string, Bitmap>;

    /// False when a folder of that name was in the way; it is removed, so the next try succeeds.
    bool Save(const MonsterPainter& painter, const std::string& name, int level, float experience) const;
    /// Of the monsters file's current record.
    bool Load();
    /// The pictures follow over the next frames, and only when there is exactly one for each shown part.
    bool Load(const DataMonster& monster, std::function<void()> onEnd = {});
    /// One file a frame; it stops at the first that cannot be read.
    void LoadTextures(std::string name, std::function<void(const Pictures&)> callback);

protected:
    void OnCreate() override;

private:
    Routine LoadTexturesCoroutine(std::string name, std::function<void(const Pictures&)> callback);

    Ref<MonsterTemplate> monsterTemplate;
    Ref<MonsterPainter> monsterPainter;
};

}  // namespace zibbo
