#pragma once

#include "engine/render/Texture.h"
#include "monster/rig/AMonsterTemplateSetUp.h"

namespace zibbo {

/// Base of the steps that put a saved monster's pictures on the rig, once all of its pieces are on.
class AMonsterFolderSetUp : public AMonsterTemplateSetUp {
public:
    Task<bool> SwapAllSprite(DataMonster monster) override;
    Task<bool> AfterSwapAllSprite() override;

protected:
    /// By the name of the part.
    using Pictures = std::map<std::string, Shared<Texture>>;

    virtual Task<> LoadMonster() = 0;
    /// A file that is no picture is left out with a warning, and costs the monster none of the others.
    static Task<Pictures> LoadTexturesAsync(std::string name);

    DataMonster dataMonster;
};

}  // namespace zibbo
