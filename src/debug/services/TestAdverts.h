#pragma once

#include "services/adverts/AdManager.h"

namespace zibbo::test {

/// Shows an advert, and hands `report` the name of the status in which it ended.
inline void ShowAdvert(AdManager::Type type, std::function<void(std::string_view)> report) {
    AdManager::Instance->Show(type,
                              [report = std::move(report)](AdManager::Status status) { report(EnumName(status)); });
}

}  // namespace zibbo::test
