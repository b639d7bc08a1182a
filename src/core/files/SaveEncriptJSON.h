#pragma once

#include "core/files/SaveContoller.h"
#include "core/files/Scrambler.h"

namespace zibbo {

/// A record as plain JSON, scrambled with a key. Without a key, `Save` and `Load` do nothing.
class SaveEncriptJSON : public SaveContoller {
public:
    using SaveContoller::SaveContoller;

    static std::string Encrypt(std::string_view input, int key) { return Scramble(input, key); }
    static std::string Decrypt(std::string_view input, int key) { return Scramble(input, key); }

    bool SaveWithKey(const std::string& dataJson, int key) const { return WriteFile(Encrypt(dataJson, key)); }
    template <class T>
        requires(!std::convertible_to<T, std::string>)
    bool SaveWithKey(const T& data, int key) const {
        return SaveWithKey(Json::Write(data, JsonFormat()), key);
    }

    /// Nothing when there is no file; the wrong key throws ContentError.
    template <class T>
    std::optional<T> LoadWithKey(int key) const {
        const std::optional<std::string> text = ReadFile();
        return text ? Parse<T>(Decrypt(*text, key)) : std::nullopt;
    }
};

/// The same in general JSON, which also has maps and nulls.
class SaveEncriptJSONNewton : public SaveEncriptJSON {
public:
    using SaveEncriptJSON::SaveEncriptJSON;

protected:
    Format JsonFormat() const override { return Format::GeneralJson; }
};

}  // namespace zibbo
