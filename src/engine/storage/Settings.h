#pragma once

#include <filesystem>

#include "engine/base/Value.h"

/// Stored settings, written at each change; until a file is opened they live in memory only. A key that is absent or
/// holds another type reads as the fallback. A failed write is logged, and the value holds for this run.
namespace engine::Settings {

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});
/// Null when absent.
Value Get(const std::string& key);
bool Has(const std::string& key);

void Set(const std::string& key, const Value& value);
inline void SetInt(const std::string& key, int value) {
    Set(key, value);
}
inline void SetFloat(const std::string& key, float value) {
    Set(key, value);
}
inline void SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}
void Delete(const std::string& key);
void DeleteAll();

void Open(const std::filesystem::path& file);
void Close();

}  // namespace engine::Settings
