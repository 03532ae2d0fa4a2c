// The ads settings: the key's format, the settings file and the environment, and that the key
// never reaches the log.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/ads/ads_settings.h"
#include "platform/core/log.h"
#include "tests/platform/storage/temp_folder.h"

namespace {

using engine::ads::outcome;

// Checks the key format on its own, then loads settings files written to a temporary folder and
// compares the fields that come back. The fixture clears both environment variables before a test
// and restores them after it, so a test may set them freely. Tests that expect a refusal capture
// the log as well, to check what is reported and what is held back.
const std::string kKey(48, 'a');

TEST(AdsKey, FormatIsFortyEightLowerCaseHexCharacters) {
    // Each false row breaks one rule: a length of 47 or 49, upper case, a 'g', a space that still
    // makes 48 characters, and nothing at all.
    const struct {
        std::string key;
        bool valid;
    } cases[] = {{"0123456789abcdef0123456789abcdef0123456789abcdef", true},
                 {std::string(47, 'a'), false},
                 {std::string(49, 'a'), false},
                 {"0123456789ABCDEF0123456789abcdef0123456789abcdef", false},
                 {"0123456789abcdeg0123456789abcdef0123456789abcdef", false},
                 {"0123456789abcdef0123456789abcdef0123456789abcde ", false},
                 {"", false}};
    for (const auto& c : cases) EXPECT_EQ(engine::ads::is_valid_app_key(c.key), c.valid) << '"' << c.key << '"';
}

// Runs with the two variables unset, and puts back what the environment had.
class AdsSettingsTest : public ::testing::Test {
protected:
    AdsSettingsTest() {
        for (auto& [name, saved] : kept) {
            // The value is copied into a string before unsetenv, because the pointer from getenv
            // need not outlive that call.
            if (const char* v = std::getenv(name)) saved = v;
            ::unsetenv(name);
        }
    }
    ~AdsSettingsTest() override {
        // An empty saved string means there is nothing to put back, so the variable is removed
        // along with whatever the test set.
        for (auto& [name, saved] : kept)
            if (saved.empty()) ::unsetenv(name);
            else ::setenv(name, saved.c_str(), 1);
    }
    std::pair<const char*, std::string> kept[2] = {{"CHALLENGE_RUN_ADS_KEY", ""}, {"CHALLENGE_RUN_ADS_OUTCOME", ""}};
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // load_settings opens the file.
    void Write(const std::string& text) { std::ofstream(folder / "ads.json") << text; }
    test::temp_folder folder;
};

TEST_F(AdsSettingsTest, FileGivesKeyAndOutcomesAndTheEnvironmentWins) {
    Write(R"({"app_key": ")" + kKey + R"(", "outcome": "no_fill", "load_seconds": 0.25, "auto_cache": false})");
    auto s = engine::ads::load_settings(folder / "ads.json");
    EXPECT_EQ(s.app_key, kKey);
    EXPECT_EQ(s.outcome, outcome::no_fill);
    EXPECT_FLOAT_EQ(s.load_seconds, 0.25f);
    EXPECT_FALSE(s.auto_cache);

    const std::string other(48, 'b');
    ::setenv("CHALLENGE_RUN_ADS_KEY", other.c_str(), 1);
    ::setenv("CHALLENGE_RUN_ADS_OUTCOME", "closed_early", 1);
    // The file is unchanged since the first load, so any difference comes from the environment.
    s = engine::ads::load_settings(folder / "ads.json");
    EXPECT_EQ(s.app_key, other);
    EXPECT_EQ(s.outcome, outcome::closed_early);
}

TEST_F(AdsSettingsTest, BadValuesKeepDefaultsAndAMalformedKeyIsDroppedUnlogged) {
    // The length is 48 and only the capitals are wrong, so the case alone gets it refused.
    const std::string secret = "0123456789ABCDEF0123456789abcdef0123456789abcdef";
    Write(R"({"app_key": ")" + secret + R"(", "outcome": "sometimes", "ad_seconds": -3, "closes_itself": "yes"})");
    engine::log_capture log;
    const auto s = engine::ads::load_settings(folder / "ads.json");
    EXPECT_EQ(s.app_key, "");
    EXPECT_EQ(s.outcome, outcome::fill);
    EXPECT_FLOAT_EQ(s.ad_seconds, engine::ads::settings{}.ad_seconds);
    EXPECT_TRUE(s.closes_itself);
    EXPECT_EQ(log.count("application key"), 1);
    // Searching for the first ten characters also catches a shortened key in a log line.
    for (const auto& line : log.lines()) EXPECT_EQ(line.find("0123456789"), std::string::npos) << line;
}

TEST_F(AdsSettingsTest, NoFileAndNoEnvironmentMeansNoKey) {
    engine::log_capture log;
    EXPECT_EQ(engine::ads::load_settings(folder / "ads.json").app_key, "");
    Write("[1, 2");
    EXPECT_EQ(engine::ads::load_settings(folder / "ads.json").app_key, "");
    // The capture covers both loads, so a count of 1 shows that the absent file did not cause this
    // message; only the unclosed array did.
    EXPECT_EQ(log.count("not a JSON object"), 1);
}

}  // namespace
