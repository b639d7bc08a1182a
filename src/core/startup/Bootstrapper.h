#pragma once

namespace zibbo {

/// Makes the persistent root, "Systems", before the first scene loads.
struct Bootstrapper {
    static void Execute();
};

}  // namespace zibbo
