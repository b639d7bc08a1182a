#pragma once

#include "core/Game.h"

namespace zibbo {

/// A component that exists once at a time, and lives as long as its node. A later one destroys only itself.
template <class T>
class SingletonScene : public Component {
    static inline Ref<T> registered;

public:
    /// Empty while there is none; it is never made on demand.
    static constexpr const Ref<T>& Instance = registered;

protected:
    /// An override calls this first.
    void OnCreate() override {
        if (registered) {
            engine::Destroy(this);
            return;
        }
        registered = static_cast<T*>(this);
    }

    /// Never called: the service managers are started by hand, and rely on that.
    virtual void OnAwake() = 0;
};

}  // namespace zibbo
