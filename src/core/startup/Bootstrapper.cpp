/*
 * Registers a startup hook at static initialisation that instantiates "Systems" and makes it
 * persistent.
 */
#include "core/startup/Bootstrapper.h"

#include "core/Game.h"

namespace zibbo {

namespace {
const StartupHook hook(&Bootstrapper::Execute);
}

void Bootstrapper::Execute() {
    Assets::Instantiate("Systems")->MakePersistent();
}

}  // namespace zibbo
