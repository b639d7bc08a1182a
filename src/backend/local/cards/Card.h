#pragma once

#include "backend/Service.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace backend {

/// The screen of a local service. It lies over everything, outlasts scene changes, and goes with its answer.
class Card : public engine::Component {
public:
    static engine::Ref<Card> Open(const std::string& templateKey, const std::string& detailText = {});

    Task<bool> Answer() const { return answer.GetTask(); }

protected:
    void OnCreate() override;
    void Close(bool accepted);

private:
    engine::Ref<engine::Button> accept;
    engine::Ref<engine::Button> cancel;
    engine::Ref<engine::Text> detail;
    FIELDS(accept, cancel, detail)

    engine::CompletionSource<bool> answer;
};

}  // namespace backend
