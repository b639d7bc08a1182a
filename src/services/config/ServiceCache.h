#pragma once

#include "core/GameManager.h"
#include "core/files/SaveEncriptJSON.h"
#include "engine/storage/Settings.h"

namespace zibbo {

/// The scrambled files in which the services keep what they fetched.
namespace ServiceCache {

/// The stored setting that holds the files' key, and the remote text that brings it.
inline constexpr const char* UTIL = "UTIL";

inline int StoredKey() {
    return Settings::GetInt(UTIL);
}

template <class File = SaveEncriptJSON>
File Open(const std::string& fileName) {
    return File(GameManager::getSavePath(), fileName);
}

/// Null when there is no such file.
template <class Record>
Shared<Record> Read(const std::string& fileName) {
    std::optional<Record> record = Open(fileName).LoadWithKey<Record>(StoredKey());
    return record ? std::make_shared<Record>(std::move(*record)) : nullptr;
}

}  // namespace ServiceCache

}  // namespace zibbo
