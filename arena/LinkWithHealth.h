#pragma once
// Points a fighter's sub-collider at the fighter; unset, it takes the `WithHealth` of its root
// (else the first one under that root) when it starts.

#include "platform/core/world.h"

class WithHealth;

class LinkWithHealth : public engine::component {
public:
    engine::handle<WithHealth> withHealth;
    void start() override;
};
