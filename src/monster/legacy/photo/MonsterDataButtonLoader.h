/*
 * Holds one saved monster's labels and sends them through PhotoUISignals::swapMonster when its
 * button is clicked.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monster/legacy/oldest/MonsterSaver.h"
#include "monster/legacy/photo/PhotoUISignals.h"

namespace zibbo {

/// A button that offers one saved monster, by its name and its face.
class MonsterDataButtonLoader : public Component {
public:
    // mSaver must be set before this call, since the index counts into its loadedData.
    void LoadData(std::size_t index);
    std::vector<std::string> ChangeCurrentMonster() const { return data; }
    void TaskOnClick() const { PhotoUISignals::swapMonster(ChangeCurrentMonster()); }

    Ref<MonsterSaver> mSaver;
    // Empty until LoadData has run.
    std::vector<std::string> data;

protected:
    void OnStart() override;

private:
    Ref<Text> monsterName;
    Ref<Image> face;
    Shared<SpriteLibraryAsset> library;
    FIELDS(mSaver, monsterName, face, library)

    MonsterData mData;
    Ref<Button> b;
};

}  // namespace zibbo
