#pragma once

#include "minigames/platform/runner/ground/IPlatformTemplate.h"

namespace zibbo {

/// A curved stretch of ground, the same in every landscape. No gap follows it, and it hides while it is not in use.
class PlatformTemplateSpline : public Component, public IPlatformTemplate {
public:
    const std::string& Name() const override { return node->Name(); }
    void SetName(std::string value) override { node->SetName(std::move(value)); }
    PlatformTemplateSpline& Init(const PlatformVariationItem& /*item*/) override { return *this; }
    Ref<Node> NextPosition() const override { return endPlatform; }
    bool IsPassMiddle(const Node& entity) const override { return entity.Position().x > node->Position().x + middle; }
    void Use(const Node& tr) override;
    void DesUse() override { node->SetActive(false); }

    /// A label of its own, apart from its node's name.
    std::string name;
    FIELDS(name)

private:
    void OnStart() override;

    Ref<Node> endPlatform;
    float middle = 0;
};

}  // namespace zibbo
