#pragma once

#include "minigames/platform/runner/ground/SlottedPlatform.h"

namespace zibbo {

/// A stretch of ground with one look, whose slots stay empty.
class PlatformTileTemplate : public SlottedPlatform {
public:
    void Init(int /*tileIndex*/) {}
};

}  // namespace zibbo
