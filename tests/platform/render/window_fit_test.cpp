#include "platform/render/window_fit.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WindowFit, FitsTheScreenItOpensOn) {
    struct Case {
        window_size usable, requested, expected;
    };
    const Case cases[] = {
        // A big landscape screen: the usual 1280x720.
        {{1920, 1050}, {}, {1280, 720}},
        {{1280, 1024}, {}, {1280, 720}},
        // A small one: 16:9 scaled down to the width or the height.
        {{800, 570}, {}, {800, 450}},
        {{1024, 500}, {}, {888, 500}},
        // Portrait screens keep their own shape, at most 1280 tall.
        {{1080, 1880}, {}, {735, 1280}},
        {{600, 1000}, {}, {600, 1000}},
        // A size asked for is kept when it fits and scaled down, keeping its shape, when not.
        {{1920, 1050}, {720, 1280}, {590, 1050}},
        {{1920, 1050}, {640, 480}, {640, 480}},
        {{800, 570}, {1600, 900}, {800, 450}},
        // An unknown screen (offscreen drivers) fits anything.
        {{0, 0}, {}, {1280, 720}},
        {{0, 0}, {720, 1280}, {720, 1280}},
        // Absurdly small screens still give a window.
        {{4, 4}, {}, {16, 16}},
    };
    for (const Case& c : cases) {
        const window_size got = fit_window(c.usable, c.requested);
        EXPECT_EQ(got, c.expected) << c.usable.width << "x" << c.usable.height << " asking " << c.requested.width
                                   << "x" << c.requested.height << " gave " << got.width << "x" << got.height;
    }
}

}  // namespace
}  // namespace engine
