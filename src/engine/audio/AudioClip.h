#pragma once

#include "engine/Engine.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// A sound file, `assets/sound/<key>.ogg`. Loading reads only its length; the samples are decoded when a device first
/// needs them, so a silent run and a scene change pay almost nothing.
class AudioClip : public Asset {
public:
    /// Throws ContentError when the file is missing or is not Ogg Vorbis.
    static Shared<AudioClip> LoadFile(const std::string& key);

    /// In seconds, at pitch 1.
    float Length() const { return length; }
    const std::filesystem::path& File() const { return file; }

private:
    friend class Playback;

    std::filesystem::path file;
    float length = 0;
    std::vector<std::int16_t> decoded;
};

}  // namespace engine
