#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/Bitmap.h"

/// The format of the baked art. Each gives nothing for a file that is missing or damaged.
namespace engine::WebP {

std::optional<PictureHeader> ReadHeader(const std::filesystem::path& file);
std::optional<Bitmap> Decode(const std::filesystem::path& file);

}  // namespace engine::WebP
