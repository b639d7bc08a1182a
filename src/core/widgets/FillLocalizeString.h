#pragma once

#include "core/Game.h"

namespace zibbo {

/// Fills the {value} of the localised text on its node.
class FillLocalizeString : public Component {
public:
    const std::string& value() const { return Value; }

protected:
    void OnCreate() override;

private:
    std::string Value;
    FIELDS(Value)
};

}  // namespace zibbo
