#pragma once

#include "core/GameManager.h"
#include "core/files/SaveEncriptJSON.h"
#include "engine/storage/Files.h"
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

/// Moves a file that cannot be read to `damaged/`, and logs what it held in words a grown-up can follow.
void SetAside(const std::filesystem::path& file, std::string_view what, std::string_view why);

/// Null when there is no such file, and when it cannot be read or parsed: such a file is set aside, so that it counts
/// as none from then on, as it does for the start-up; the next fetch writes it afresh. `what` says what it holds.
template <class Record, class File = SaveEncriptJSON>
Shared<Record> Read(const std::string& fileName, std::string_view what, int key = StoredKey()) {
    const File file = Open<File>(fileName);
    try {
        std::optional<Record> record = file.template LoadWithKey<Record>(key);
        return record ? std::make_shared<Record>(std::move(*record)) : nullptr;
    } catch (const ContentError&) {
        // The parser's words would quote scrambled text, which tells nobody anything.
        SetAside(file.File(), what, "");
    } catch (const std::system_error& error) {
        SetAside(file.File(), what, Files::Reason(error.code()));
    }
    return nullptr;
}

}  // namespace ServiceCache

}  // namespace zibbo
