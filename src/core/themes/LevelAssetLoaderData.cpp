/*
 * Holds the ASSET entry of `LevelAssetLoaderData`; its accessors are inline.
 */
#include "core/themes/LevelAssetLoaderData.h"

namespace zibbo {

ASSET(LevelAssetLoaderData)

}  // namespace zibbo
