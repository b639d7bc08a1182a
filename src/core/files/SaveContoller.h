#pragma once

#include <filesystem>

#include "core/Game.h"

namespace zibbo {

/// One record in one file, which is replaced whole or not at all. Disk and parse errors are thrown.
class SaveContoller {
public:
    /// `extensio` includes its dot, if it has one.
    SaveContoller(std::filesystem::path path, std::string fileName, std::string extensio = {});
    virtual ~SaveContoller() = default;

    /// True when it was written.
    template <class T>
    bool Save(const T& data) const {
        return SaveText(Json::Write(data, JsonFormat()));
    }

    /// Nothing when there is no file. The name is ignored: the file is the one given to the constructor.
    template <class T>
    std::optional<T> Load(std::string_view /*name*/ = {}) const {
        return Parse<T>(LoadText());
    }

    std::filesystem::path File() const { return path / (fileName + extensio); }

protected:
    virtual Format JsonFormat() const { return Format::PlainJson; }
    /// Only a file of plain JSON can be saved and loaded with no more ado; the other kinds decline.
    virtual bool SaveText(std::string_view /*json*/) const { return false; }
    virtual std::optional<std::string> LoadText() const { return std::nullopt; }

    bool WriteFile(std::string_view bytes) const;
    /// Without its byte-order mark, if it has one.
    std::optional<std::string> ReadFile() const;

    template <class T>
    std::optional<T> Parse(const std::optional<std::string>& json) const {
        return json ? std::optional<T>(Json::Read<T>(*json, JsonFormat())) : std::nullopt;
    }

    std::filesystem::path path;
    std::string fileName;
    std::string extensio;
};

}  // namespace zibbo
