#include "core/audio/SOAudioClipConfig.h"

namespace zibbo {

ASSET(SOAudioClipConfig)

}  // namespace zibbo
