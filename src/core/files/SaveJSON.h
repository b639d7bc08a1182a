#pragma once

#include "core/files/SaveContoller.h"

namespace zibbo {

/// A record as plain JSON.
class SaveJSON : public SaveContoller {
public:
    using SaveContoller::Save;
    using SaveContoller::SaveContoller;

    /// Writes the text as it is.
    bool Save(const std::string& dataJson) const { return SaveText(dataJson); }

protected:
    bool SaveText(std::string_view json) const override { return WriteFile(json); }
    std::optional<std::string> LoadText() const override { return ReadFile(); }
};

/// The same in general JSON, which also has maps and nulls.
class SaveJSONNewton : public SaveJSON {
public:
    using SaveJSON::SaveJSON;

protected:
    Format JsonFormat() const override { return Format::GeneralJson; }
};

}  // namespace zibbo
