#pragma once

#include "core/SingletonPersistent.h"

namespace zibbo {

/// Hears the sound signals on the persistent root, and leaves all the acting to the loaders.
class AudioManger : public SingletonPersistent<AudioManger> {
protected:
    void OnCreate() override;

private:
    void Ignore() {}
};

}  // namespace zibbo
