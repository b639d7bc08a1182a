#pragma once

namespace zibbo {

/// A view that is shown and hidden as a whole.
class IActivable {
public:
    virtual ~IActivable() = default;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual bool IsEnable() = 0;
};

}  // namespace zibbo
