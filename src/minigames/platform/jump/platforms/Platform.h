#pragma once

#include "minigames/platform/jump/DoodleJump_Displacement.h"

namespace zibbo {

/// Base of the infinite jump's platforms. Its collider is a trigger: the player bounces, and never stands.
class Platform : public Component {
public:
    virtual void OnPlatformContact(DoodleJump_Displacement& player) = 0;
    void OnTriggerEnter(Collider& other) override;

protected:
    /// What stands on it: its third child, or else `remembered`. Empty once a shield has used it up.
    const Ref<Node>& Rider(Ref<Node>& remembered) const;

private:
    /// Optional. They answer each landing, the animator with its state "Landed".
    Ref<Animator> anim;
    std::string sound;
    FIELDS(anim, sound)
};

}  // namespace zibbo
