#include "core/startup/EarlierPlayer.h"

#include "core/GameManager.h"
#include "monster/records/MonsterSaverrr.h"

namespace zibbo {

std::string SignsOfAnEarlierPlayer() {
    std::vector<std::string> signs;
    // Each start that reaches its first scene stores the language.
    if (GameManager::HasLocaleIndex()) {
        signs.emplace_back("the settings of an earlier start");
    }
    if (MonsterSaverrr::HasRecords()) {
        signs.emplace_back("saved monsters");
    }
    return fmt::format("{}", fmt::join(signs, " and "));
}

}  // namespace zibbo
