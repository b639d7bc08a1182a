#pragma once

#include <filesystem>
#include <optional>

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

/// Reads the pictures that the build bakes, on any thread. A file that is missing or damaged gives nothing.
namespace engine::WebP {

/// Reads only the file's header.
std::optional<glm::ivec2> SizeOf(const std::filesystem::path& file);
std::optional<Bitmap> Decode(const std::filesystem::path& file);

}  // namespace engine::WebP
