/*
 * Measures the stretch once at its start, along the straight line to its end: 30 long gives a
 * middle of 15.
 */
#include "minigames/platform/runner/ground/PlatformTemplateSpline.h"

namespace zibbo {

COMPONENT(PlatformTemplateSpline)

void PlatformTemplateSpline::OnStart() {
    endPlatform = node->Find("EndPlatform");
    middle = glm::distance(node->Position(), endPlatform->Position()) / 2;
}

void PlatformTemplateSpline::Use(const Node& tr) {
    node->SetActive(true);
    node->SetPosition(tr.Position());
}

}  // namespace zibbo
