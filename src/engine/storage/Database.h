#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/base/Value.h"

namespace engine {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool isDamage) : std::runtime_error(message), damaged(isDamage) {}

    bool damaged;
};

/// One SQLite file. Every commit is synced. Failures throw DatabaseError.
class Database {
public:
    /// Runs `schema`, which may be several statements. A damaged file is set aside and started anew, or, given a
    /// `soundCopy`, put back from it. That copy is made afresh, from a file that passes its check, at each opening and
    /// closing.
    Database(const std::filesystem::path& file, const std::string& schema, std::filesystem::path soundCopy = {});
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// True when the file was damaged and its sound copy stands in for it.
    bool WasPutBack() const { return wasPutBack; }

    /// One statement, with a parameter for each `?`. Each row is a map by column name.
    std::vector<Value> Query(const std::string& sql, const std::vector<Value>& parameters = {});
    /// Returns the number of rows changed.
    int Execute(const std::string& sql, const std::vector<Value>& parameters = {});
    /// All of `work`, or none of it when it throws. Transactions may nest.
    void Transaction(const std::function<void()>& work);

    /// Called before each statement that is executed, so that a test can make it fail.
    static inline std::function<void()> beforeChange;

private:
    void Open(const std::filesystem::path& file, const std::string& schema);
    /// False, with the file set aside, when it is damaged.
    bool OpenUnlessDamaged(const std::filesystem::path& file, const std::string& schema);
    void KeepSoundCopy();

    struct Connection;
    std::unique_ptr<Connection> connection;
    std::filesystem::path soundCopy;
    bool wasPutBack = false;
};

}  // namespace engine
