#pragma once

#include "monster/legacy/rig/MonsterPersist.h"

namespace zibbo::test {

/// Dresses the older rig as whichever saved monster is asked for.
class SavedMonsterViewer : public Component {
protected:
    void OnCreate() override;

private:
    void Show(const std::string& name) const;

    Ref<MonsterPersist> monsterPersist;
    FIELDS(monsterPersist)
};

}  // namespace zibbo::test
