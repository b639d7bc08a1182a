#pragma once

#include "core/audio/SOAudioClipConfig.h"

namespace zibbo {

/// Gives a sound its id.
struct AudioItem {
    std::string name;
    AudioType audioType = AudioType::MUSIC;
    AssetRef<SOAudioClipConfig> configReference;
    FIELDS(name, audioType, configReference)
};

/// Sounds that are loaded together.
class SOAudioClipGroup : public Asset {
public:
    std::string Name() const { return AssetName(); }

    std::string groupName;
    std::vector<AudioItem> audioItemsReference;
    FIELDS(groupName, audioItemsReference)
};

}  // namespace zibbo
