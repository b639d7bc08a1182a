#pragma once

#include "core/files/SaveContoller.h"
#include "engine/render/Bitmap.h"

namespace zibbo {

/// A picture as a PNG file. It only writes: `Load` gives nothing.
class SavePNG : public SaveContoller {
public:
    using SaveContoller::SaveContoller;

    /// Makes the folder when it is missing.
    bool Save(const Bitmap& data) const { return WriteFile(data.EncodePng()); }
};

}  // namespace zibbo
