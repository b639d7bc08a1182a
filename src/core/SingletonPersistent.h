#pragma once

#include "core/Game.h"

namespace zibbo {

/// A component that exists once for the whole run. A later one destroys its whole node.
template <class T>
class SingletonPersistent : public Component {
    static inline Ref<T> registered;

public:
    /// Empty until the first one is created; it is never made on demand.
    static constexpr const Ref<T>& Instance = registered;

protected:
    /// An override calls this first.
    void OnCreate() override {
        if (registered) {
            Destroy(node);
            return;
        }
        registered = static_cast<T*>(this);
        node->MakePersistent();
    }
};

}  // namespace zibbo
