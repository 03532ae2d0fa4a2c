#pragma once
// A developer reload key: the B key (or `ReloadScene`) raises `EventReload`, whose listeners the
// scene binds.

#include "platform/core/event.h"
#include "platform/core/world.h"

class TestFile : public engine::component {
public:
    engine::event<> EventReload;

    void update() override;
    void ReloadScene();
};
