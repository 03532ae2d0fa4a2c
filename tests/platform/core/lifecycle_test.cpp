#include <gtest/gtest.h>
#include "platform/core/world.h"
TEST(Smoke, Builds) { engine::world w; w.create_object("a"); w.step(1/30.f); EXPECT_EQ(w.object_count(), 1u); }
