/*
 * Checks the command-line parser through tables: one of argument lists that must be accepted, with
 * a test of the resulting field, and one of lists that must be refused, with a piece of the
 * expected message. Each row is parsed on its own, so no option carries over to the next. The rows
 * also join their arguments into one string, so a failure prints the command line that caused it.
 * The defaults and the help text have tests of their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/options.h"

namespace {

// Lets a test write the arguments as a braced list; they are views of string literals, which
// outlive the call.
app::parsed_options Parse(std::vector<std::string_view> args) { return app::parse_options(args); }

TEST(Options, DefaultsWithNoArguments) {
    auto p = Parse({});
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_FALSE(p.opts.headless);
    EXPECT_TRUE(p.opts.scene.empty());
    EXPECT_EQ(p.opts.seed, 0u);
    // Both limits are optional values, so "not given" stays distinct from a given 0.
    EXPECT_FALSE(p.opts.frames.has_value());
    EXPECT_FALSE(p.opts.seconds.has_value());
    EXPECT_FALSE(p.opts.help);
}

TEST(Options, EveryOptionReachesItsField) {
    // The rows cover both spellings, "--name value" and "--name=value", and values with spaces.
    // The long seed is 2^64 - 1, the largest that fits in 64 bits. Zero frames is a valid limit,
    // and when an option is repeated the last value wins: seeds 1 and 2 give 2.
    const struct {
        std::vector<std::string_view> args;
        std::function<bool(const app::options&)> check;
    } cases[] = {
        {{"--headless"}, [](auto& o) { return o.headless; }},
        {{"--scene", "MenuMain"}, [](auto& o) { return o.scene == "MenuMain"; }},
        {{"--scene=Glass Bridge"}, [](auto& o) { return o.scene == "Glass Bridge"; }},
        {{"--seed", "18446744073709551615"}, [](auto& o) { return o.seed == 18446744073709551615ull; }},
        {{"--frames", "0"}, [](auto& o) { return o.frames == 0; }},
        {{"--frames=600"}, [](auto& o) { return o.frames == 600; }},
        {{"--seconds", "2.5"}, [](auto& o) { return o.seconds == 2.5; }},
        {{"--data-dir", "/tmp/x y"}, [](auto& o) { return o.data_dir == "/tmp/x y"; }},
        {{"--touch"}, [](auto& o) { return o.touch; }},
        {{"--lang", "ru"}, [](auto& o) { return o.lang == "ru"; }},
        {{"--script", "walk.txt"}, [](auto& o) { return o.script == "walk.txt"; }},
        {{"--dump-prefs"}, [](auto& o) { return o.dump_prefs; }},
        {{"--dump-state", "out.json"}, [](auto& o) { return o.dump_state == "out.json"; }},
        {{"--screenshot", "shot.png"}, [](auto& o) { return !o.headless && o.screenshot == "shot.png"; }},
        {{"--frames=20", "--screenshot=/tmp/a b.png"}, [](auto& o) { return o.screenshot == "/tmp/a b.png"; }},
        {{"--help"}, [](auto& o) { return o.help; }},
        {{"--window", "720x1280"}, [](auto& o) { return o.window_width == 720 && o.window_height == 1280; }},
        {{"--fixed-step"}, [](auto& o) { return o.fixed_step; }},
        {{"--seed", "1", "--seed", "2"}, [](auto& o) { return o.seed == 2u; }},
        {{"--headless", "--frames", "3", "--touch", "--lang=tr"},
         [](auto& o) { return o.headless && o.frames == 3 && o.touch && o.lang == "tr"; }},
    };
    for (const auto& c : cases) {
        auto p = app::parse_options(c.args);
        std::string shown;
        for (auto a : c.args) shown += std::string(a) + " ";
        // Stops the test at a row that fails to parse, as its options would mean nothing to the
        // check below. A wrong field only marks the row as failed and the loop goes on.
        ASSERT_TRUE(p.ok()) << shown << ": " << p.error;
        EXPECT_TRUE(c.check(p.opts)) << shown;
    }
}

TEST(Options, BadArgumentsAreErrorsNamingTheProblem) {
    // Numbers must be read to their last character, so "12abc", "3s" and "1,5" are refused, and so
    // are values that are negative, not finite or too large: 99999999999999999999 is above 2^64 -
    // 1. Option names are case-sensitive. In the "--bogus" row the valid options on either side do
    // not hide the unknown one.
    const struct {
        std::vector<std::string_view> args;
        const char* message;
    } cases[] = {
        {{"--fly"}, "unknown option '--fly'"},
        {{"-h"}, "unknown option '-h'"},
        {{"--Headless"}, "unknown option"},
        {{"MenuMain"}, "unexpected argument 'MenuMain'"},
        {{"--scene"}, "--scene needs a value"},
        {{"--headless", "--frames"}, "--frames needs a value"},
        {{"--scene="}, "--scene needs a scene name"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--seed", "-1"}, "--seed: '-1'"},
        {{"--seed", "12abc"}, "--seed: '12abc'"},
        {{"--seed", "99999999999999999999"}, "--seed"},
        {{"--frames", "1.5"}, "--frames: '1.5'"},
        {{"--frames", "+3"}, "--frames"},
        {{"--seconds", "-2"}, "--seconds: '-2'"},
        {{"--seconds", "nan"}, "--seconds"},
        {{"--seconds", "inf"}, "--seconds"},
        {{"--seconds", "3s"}, "--seconds"},
        {{"--seconds", "1,5"}, "--seconds"},
        {{"--seconds", ""}, "--seconds"},
        {{"--frames", "5", "--bogus", "--frames", "7"}, "'--bogus'"},
        {{"--screenshot="}, "--screenshot needs a file"},
        // A screenshot needs the window, in either order.
        {{"--headless", "--screenshot", "a.png"}, "--screenshot needs the window"},
        {{"--screenshot", "a.png", "--frames", "3", "--headless"}, "--screenshot needs the window"},
        {{"--window", "720"}, "--window: '720'"},
        {{"--window", "8x8"}, "--window"},
        {{"--window", "x720"}, "--window"},
        {{"--window", "1280x-720"}, "--window"},
        {{"--headless", "--window", "640x480"}, "--window needs the window"},
        {{"--headless", "--fixed-step"}, "--fixed-step is for the window"},
    };
    for (const auto& c : cases) {
        auto p = app::parse_options(c.args);
        std::string shown;
        for (auto a : c.args) shown += std::string(a) + " ";
        ASSERT_FALSE(p.ok()) << shown;
        // Looks for a part of the message, so a row that gives only the option's name leaves the
        // rest of the wording free.
        EXPECT_NE(p.error.find(c.message), std::string::npos) << shown << "gave: " << p.error;
    }
}

// The names are searched together with their value placeholders, so help that drops "NAME" or
// "WxH" fails too. The list is written by hand: a new option is checked only once it is added
// here.
TEST(Options, HelpListsEveryOption) {
    const std::string help = app::help_text();
    for (const char* opt : {"--headless", "--scene NAME", "--seed N", "--frames N", "--seconds S", "--data-dir DIR",
                            "--touch", "--lang CODE", "--script FILE", "--dump-prefs", "--dump-state FILE", "--screenshot FILE", "--window WxH", "--fixed-step", "--help"})
        EXPECT_NE(help.find(opt), std::string::npos) << opt;
}

}  // namespace
