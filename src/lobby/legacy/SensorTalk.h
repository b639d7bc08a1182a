#pragma once

#include "core/Game.h"
#include "engine/physics/Collider.h"

namespace zibbo {

/// A trigger on a child of a monster, which tells it that another monster has come close.
class SensorTalk : public Component {
public:
    bool Enabled() const { return node->Get<Collider>()->IsEnabled(); }
    void Enabled(bool value) const { node->Get<Collider>()->SetEnabled(value); }

    /// The callback is given the other monster. It is held once, however often it subscribes.
    template <class Listener>
    void SuscribeTalk(Listener* listener, void (Listener::*callback)(const Ref<Node>&)) {
        onTalk.Remove(listener, callback);
        onTalk.Add(listener, callback);
    }

    void OnTriggerEnter(Collider& other) override;

private:
    Signal<const Ref<Node>&> onTalk;
};

}  // namespace zibbo
