#include "core/audio/SOAudioClipGroup.h"

namespace zibbo {

ASSET(SOAudioClipGroup)

}  // namespace zibbo
