#pragma once

#include "minigames/platform/runner/ground/PlatformVariation.h"

namespace zibbo {

/// A stretch of the runner's ground, which the generator lays again and again.
class IPlatformTemplate {
public:
    virtual ~IPlatformTemplate() = default;

    /// Its node's name.
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string value) = 0;
    virtual IPlatformTemplate& Init(const PlatformVariationItem& item) = 0;
    /// Where the next stretch starts.
    virtual Ref<Node> NextPosition() const = 0;
    virtual bool IsPassMiddle(const Node& entity) const = 0;
    virtual void Use(const Node& tr) = 0;
    virtual void DesUse() = 0;
};

}  // namespace zibbo
