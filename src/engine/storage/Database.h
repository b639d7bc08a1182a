#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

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
    /// `soundCopy`, put back from it; so is a missing or empty one, which would otherwise start anew unseen. That copy
    /// is made afresh at each opening and closing, but only from a file that was there before this opening and passes
    /// its check, and the copy before it is kept as an older generation.
    Database(const std::filesystem::path& file, const std::string& schema, std::filesystem::path soundCopy = {});
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// True when the file was damaged, missing or empty, and its sound copy stands in for it.
    bool WasPutBack() const { return wasPutBack; }
    /// Set when the file was damaged, missing or empty, and started anew because neither generation of its sound copy
    /// could be put back.
    struct Loss {
        /// "… was missing, and no sound copy of it was found: … is missing, and … is damaged".
        std::string said;
        /// False when it was missing or empty, as a new player's is too.
        bool wasDamaged = false;
    };
    const std::optional<Loss>& Lost() const { return lost; }
    /// Where the generation before the sound copy is kept.
    static std::filesystem::path OlderCopyOf(const std::filesystem::path& soundCopy);

    /// One statement, with a parameter for each `?`. Each row is a map by column name.
    std::vector<Value> Query(const std::string& sql, const std::vector<Value>& parameters = {});
    /// Returns the number of rows changed.
    int Execute(const std::string& sql, const std::vector<Value>& parameters = {});
    /// All of `work`, or none of it when it throws. Transactions may nest.
    void Transaction(const std::function<void()>& work);

    /// Called before each statement that is executed, so that a test can make it fail.
    static inline std::function<void()> beforeChange;

private:
    void OpenOrPutBack(const std::filesystem::path& file, const std::string& schema);
    void Open(const std::filesystem::path& file, const std::string& schema);
    /// False, with the file set aside, when it is damaged.
    bool OpenUnlessDamaged(const std::filesystem::path& file, const std::string& schema);
    /// Puts back the newest sound copy; false when there is none.
    bool PutBack(const std::filesystem::path& file, const std::string& schema, std::string_view loss);
    void KeepSoundCopy();

    struct Connection;
    std::unique_ptr<Connection> connection;
    std::filesystem::path soundCopy;
    bool wasPutBack = false;
    std::optional<Loss> lost;
    /// False for books made in this opening, which must never replace a copy of the books that were lost.
    bool mayRefreshCopy = false;
};

}  // namespace engine
