/*
 * Holds the ASSET entry of `GameAssetLoaderData`; its accessors are inline.
 */
#include "core/themes/GameAssetLoaderData.h"

namespace zibbo {

ASSET(GameAssetLoaderData)

}  // namespace zibbo
