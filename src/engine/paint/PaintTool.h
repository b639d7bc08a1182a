#pragma once

namespace engine {

enum class PaintTool { Brush, Erase, Bucket };

}  // namespace engine
