#pragma once

#include "core/Game.h"
#include "engine/ui/Dropdown.h"

namespace zibbo::test {

/// Lists the names in the plain file "monsters" of the save folder, and asks for the chosen one to be loaded.
class MonsterDropDownLoaderTEST : public Component {
protected:
    void OnCreate() override;

private:
    void OnChoose(int index) const;

    Ref<Dropdown> dropdownMonsters;
    FIELDS(dropdownMonsters)

    std::vector<std::string> choices;
};

}  // namespace zibbo::test
