/*
 * Checks the engine's device class and its link filter: language lookup, touch and quit flags,
 * clock, and what happens to a link. Language lookup runs from an environment variable through
 * system_language() to a display name, with set_language_code() as an override on top. Those
 * variables belong to the whole process, so tests that change them go through a fixture that
 * clears and restores them. The clock and the headless flag can be set by hand, which keeps
 * results repeatable and opens no browser.
 */
#include "platform/device/device.h"

#include <cstdlib>
#include <ctime>
#include <optional>

#include <gtest/gtest.h>

#include "platform/core/log.h"

namespace {

using engine::device;

// Clears the locale variables for a test and puts them back afterwards.
class DeviceEnv : public ::testing::Test {
protected:
    // Listed from strongest to weakest, the order in which the locale variables are consulted. The
    // index into this array is also the index into saved_.
    static constexpr const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            // The text is copied into a std::string before unsetenv, because the pointer from
            // getenv need not stay valid once the environment changes.
            if (const char* v = std::getenv(vars[i])) saved_[i] = v;
            ::unsetenv(vars[i]);
        }
    }
    void TearDown() override {
        for (int i = 0; i < 3; ++i) {
            // A variable that was absent at the start is removed again rather than set to an empty
            // string.
            if (saved_[i]) ::setenv(vars[i], saved_[i]->c_str(), 1);
            else ::unsetenv(vars[i]);
        }
    }
    // A null value removes the variable, while "" leaves it set but empty, so a row can test the
    // two cases apart.
    static void set(const char* name, const char* value) {
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }

private:
    std::optional<std::string> saved_[3];
};

TEST(DeviceLanguage, NamesForCodesAndLocales) {
    // The name depends on the language part alone, in either case: "pt-BR" and "zh_CN.GB2312" are
    // cut at the first separator. The C and POSIX locales and an empty string count as English.
    // Full words such as "russian" and single letters match nothing.
    const std::pair<const char*, const char*> rows[] = {
        {"ru_RU.UTF-8", "Russian"}, {"uk_UA", "Ukrainian"}, {"be_BY", "Belarusian"}, {"tr_TR", "Turkish"},
        {"de_DE", "German"},        {"en_US", "English"},   {"C", "English"},        {"POSIX", "English"},
        {"", "English"},            {"C.UTF-8", "English"}, {"sr_RS@latin", "Serbian"}, {"pt-BR", "Portuguese"},
        {"zh_CN.GB2312", "Chinese"}, {"FR", "French"},      {"nb_NO", "Norwegian"},  {"fil_PH", "Filipino"},
        {"ja", "Japanese"},         {"xx_YY", "Unknown"},   {"russian", "Unknown"},  {"r", "Unknown"},
    };
    for (const auto& [code, name] : rows) EXPECT_EQ(device::language_name_for(code), name) << code;
}

TEST_F(DeviceEnv, LanguageFromTheFirstLocaleVariableSet) {
    struct row {
        const char *lc_all, *lc_messages, *lang, *expected;
    };
    // An empty variable is passed over like an absent one, so row three reaches LANG. "C" is a
    // real value, so in the last row it ends the search with English although LANG says Russian.
    const row rows[] = {
        {"tr_TR.UTF-8", "de_DE", "ru_RU", "Turkish"},
        {nullptr, "de_DE.UTF-8", "ru_RU", "German"},
        {"", "", "uk_UA.UTF-8", "Ukrainian"},
        {nullptr, nullptr, "be_BY", "Belarusian"},
        {nullptr, nullptr, nullptr, "English"},
        {"C", nullptr, "ru_RU", "English"},
    };
    for (const auto& r : rows) {
        set("LC_ALL", r.lc_all);
        set("LC_MESSAGES", r.lc_messages);
        set("LANG", r.lang);
        EXPECT_EQ(device().system_language(), r.expected) << r.expected;
    }
}

TEST_F(DeviceEnv, OfAttachesOneDeviceReadingTheEnvironment) {
    set("LANG", "ru_RU.UTF-8");
    engine::world w;
    device& d = device::of(w);
    EXPECT_EQ(&device::of(w), &d);
    EXPECT_EQ(d.system_language(), "Russian");
    EXPECT_FALSE(d.handheld());
    EXPECT_EQ(d.platform_name(), "desktop");
    EXPECT_TRUE(d.headless()) << "a device only opens links once the windowed loop says so";

    // The --lang override.
    EXPECT_TRUE(d.set_language_code("TR"));
    EXPECT_EQ(d.system_language(), "Turkish");
    // A refused code leaves the earlier override in place. "C" and "POSIX" are refused here
    // although language_name_for() gives them a name.
    for (const char* bad : {"", "xx", "C", "POSIX"}) {
        EXPECT_FALSE(d.set_language_code(bad)) << bad;
        EXPECT_EQ(d.system_language(), "Turkish");
    }
}

TEST(Device, TouchFlagAndQuit) {
    device d;
    d.set_touch(true);
    EXPECT_TRUE(d.handheld() && d.mobile_platform());
    EXPECT_FALSE(d.web_on_mobile() || d.android());
    EXPECT_EQ(d.platform_name(), "touch");
    EXPECT_FALSE(d.quit_requested());
    d.quit();
    EXPECT_TRUE(d.quit_requested());
}

TEST(Device, ClockIsLocalTimeUnlessFaked) {
    device d;
    d.set_fake_now(engine::local_time{2024, 12, 31, 23, 59, 58});
    auto fake = d.now();
    EXPECT_EQ(fake.year, 2024);
    EXPECT_EQ(fake.second, 58);

    d.set_fake_now(std::nullopt);
    std::time_t before = std::time(nullptr);
    auto t = d.now();
    std::time_t after = std::time(nullptr);
    // Undoes the field conventions of std::tm, which counts years from 1900 and months from 0:
    // December 2024 becomes 124 and 11. An unknown daylight-saving flag, -1, lets mktime work it
    // out.
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    tm.tm_isdst = -1;
    std::time_t back = std::mktime(&tm);
    // The reading must fall between the two time() calls, with a second of slack on either side
    // for rounding.
    EXPECT_GE(back, before - 1);
    EXPECT_LE(back, after + 1);
}

TEST(WebLink, OnlyHttpAndHttpsWithAHostAndNoOddCharacters) {
    // The links are std::string so that one can hold a NUL: length 21 covers the 20 characters of
    // the address and the NUL after them.
    const std::pair<std::string, bool> rows[] = {
        {"https://example.com", true},
        {"http://example.com/path?q=1#top", true},
        {"HTTPS://Example.com", true},
        {"https://user@host:8080/x", true},
        {"https://[::1]:8080/", true},
        {"https://example.com/%20encoded", true},
        {"https://пример.рф/", true},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://:80/", false},
        {"https://[]/", false},
        {"https//example.com", false},
        {" https://example.com", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n", false},
        {"https://example.com/\t", false},
        {std::string("https://example.com/\0x", 21), false},
        {"https://example.com/\x7f", false},
        {"https://example.com/\"; rm -rf ~", false},
        {"https://example.com/`id`", false},
        {"https://example.com/" + std::string(9000, 'a'), false},
        {"", false},
    };
    for (const auto& [url, ok] : rows) EXPECT_EQ(engine::is_web_link(url), ok) << url;
}

TEST(WebLink, HeadlessOpenOnlyLogsTheLink) {
    device d;
    engine::log_capture logs;
    EXPECT_FALSE(d.open_url("https://example.com/game"));
    ASSERT_EQ(logs.lines(), std::vector<std::string>{"open_url: https://example.com/game"});

    // Refused links are never opened nor echoed, headless or not.
    for (bool headless : {true, false}) {
        // With headless off, a link that was accepted would really be opened, so this loop passes
        // just a refused one. Its newline would forge a second log line if it were echoed.
        d.set_headless(headless);
        logs.clear();
        EXPECT_FALSE(d.open_url("file:///etc/passwd\nopen_url: https://forged"));
        ASSERT_EQ(logs.lines().size(), 1u);
        EXPECT_EQ(logs.lines()[0].find("passwd"), std::string::npos);
        EXPECT_FALSE(logs.contains("open_url: "));
    }
}

}  // namespace
