// Ad events as JSON lines appended to a file, kept from one run to the next.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/analytics/analytics.h"
#include "platform/storage/data_folder.h"
#include "tests/platform/storage/temp_folder.h"

namespace {

using engine::analytics::ad_action;
using engine::analytics::ad_type;
using engine::analytics::analytics;

// Records ad events through an analytics object attached to a world, then checks the file and the
// lines held in memory. Two worlds used one after the other on the same file stand for two runs of
// the game. A folder given in place of a file makes every append fail.
TEST(Analytics, AppendsOneObjectALineAcrossRunsEvenBeforeInitialisation) {
    test::temp_folder folder;
    const auto file = folder / "ad-events.jsonl";
    {
        // This world ends with the inner block, so its event can reach the second part of the test
        // only through the file.
        engine::world w;
        auto& a = analytics::attach(w, file);
        EXPECT_FALSE(a.is_initialised());
        a.record_ad_event(ad_action::show, ad_type::interstitial, "appodeal", "");
    }
    engine::world w;
    auto& a = analytics::attach(w, file);
    a.initialise();
    a.record_ad_event(ad_action::failed_show, ad_type::interstitial, "appodeal", "a \"quoted\"\nplace");
    const auto text = engine::read_text_file(file);
    ASSERT_TRUE(text);
    std::vector<nlohmann::json> lines;
    std::size_t start = 0;
    // Only text closed by a newline counts as a line. The newline inside the second placement has
    // to be escaped when written, or that object would be split in two and fail to parse.
    for (std::size_t end; (end = text->find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(nlohmann::json::parse(text->substr(start, end - start)));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (nlohmann::json{{"event", "Show"}, {"ad_type", "Interstitial"}, {"network", "appodeal"}, {"placement", ""}}));
    EXPECT_EQ(lines[1]["event"], "FailedShow");
    EXPECT_EQ(lines[1]["placement"], "a \"quoted\"\nplace");
    EXPECT_EQ(a.lines().size(), 1u) << "lines() holds this run only";
}

TEST(Analytics, AFileThatCannotBeWrittenIsLoggedOnceAndTheLinesAreKept) {
    test::temp_folder folder;
    engine::world w;
    auto& a = analytics::attach(w, folder.path());  // a folder, not a file
    engine::log_capture log;
    a.record_ad_event(ad_action::show, ad_type::interstitial, "appodeal", "");
    a.record_ad_event(ad_action::show, ad_type::interstitial, "appodeal", "");
    // Both appends fail but only one log line results, while both events stay in lines().
    EXPECT_EQ(log.count("analytics: cannot append"), 1);
    EXPECT_EQ(a.lines().size(), 2u);
}

}  // namespace
