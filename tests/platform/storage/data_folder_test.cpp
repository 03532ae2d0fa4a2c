/*
 * Exercises the storage helpers on real files: the choice and creation of the data folder, the
 * atomic write, the clean-up of leftover temporaries, the size-limited read and the check of
 * relative paths. Tests that touch the disk work in a temp_folder of their own. Failures are
 * judged twice, by the returned value and by the number of lines a log_capture saw. That capture
 * therefore has to be constructed before the call it watches.
 */
#include "platform/storage/data_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Sets (or unsets, with nullopt) an environment variable for the life of the object.
class scoped_env {
public:
    // The old value is copied before the change, because setenv and unsetenv may invalidate the
    // pointer getenv returned.
    scoped_env(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    // A variable that was not set before is unset again; setting it to "" would leave a different
    // state behind.
    ~scoped_env() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

// Each row adds one reason to fall through to the next source. An override is used as it stands,
// while the game's name is appended to the XDG and HOME folders. An empty or relative
// XDG_DATA_HOME counts as unset, so "relative/xdg" ends in home/.local/share/game.
TEST(DataFolder, ChoosesOverrideThenXdgThenHomeAndCreatesIt) {
    test::temp_folder tmp;
    const std::string root = tmp.path().string();
    struct row {
        // nullopt leaves the variable unset, while "" sets it to an empty value.
        std::optional<std::string> xdg, home;
        fs::path override_dir;
        fs::path expected;  // empty: refused
    };
    const row rows[] = {
        {root + "/xdg", root + "/home", tmp / "custom/deep", tmp / "custom/deep"},
        {root + "/xdg", root + "/home", {}, tmp / "xdg/game"},
        {std::nullopt, root + "/home", {}, tmp / "home/.local/share/game"},
        {"", root + "/home", {}, tmp / "home/.local/share/game"},
        {"relative/xdg", root + "/home", {}, tmp / "home/.local/share/game"},
        {std::nullopt, std::nullopt, {}, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.expected.string());
        // Both variables are restored at the end of each pass, so no row sees the environment of
        // the one before.
        scoped_env xdg("XDG_DATA_HOME", r.xdg), home("HOME", r.home);
        engine::log_capture logs;
        fs::path got = engine::data_folder("game", r.override_dir);
        EXPECT_EQ(got, r.expected);
        if (!r.expected.empty()) EXPECT_TRUE(fs::is_directory(got));
        else EXPECT_EQ(logs.lines().size(), 1u);
    }
}

// The mask drops the file type and keeps the permission bits. A failed stat gives 0, which matches
// none of the expected modes, so a missing folder fails the comparison too.
mode_t mode_of(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Folders the game makes are the user's alone; folders that were there keep their mode.
TEST(DataFolder, CreatedFoldersArePrivateAndExistingOnesKeepTheirMode) {
    test::temp_folder tmp;
    // The mode create_directories gives depends on the umask, so it is set explicitly to one that
    // differs from 0700.
    fs::create_directories(tmp / "home");
    ::chmod((tmp / "home").c_str(), 0755);
    scoped_env xdg("XDG_DATA_HOME", std::nullopt), home("HOME", (tmp / "home").string());
    ASSERT_EQ(engine::data_folder("game"), tmp / "home/.local/share/game");
    // The folders in between are checked as well as the last one, since all three had to be
    // created.
    for (const char* made : {"home/.local", "home/.local/share", "home/.local/share/game"})
        EXPECT_EQ(mode_of(tmp / made), 0700u) << made;
    EXPECT_EQ(mode_of(tmp / "home"), 0755u);

    // The write creates its missing parent folders under the same rule.
    ASSERT_TRUE(engine::write_text_file_atomic(tmp / "out/deep/state.json", "{}"));
    EXPECT_EQ(mode_of(tmp / "out"), 0700u);
    EXPECT_EQ(mode_of(tmp / "out/deep"), 0700u);
    std::string error;
    EXPECT_TRUE(engine::make_private_folders(tmp / "out/deep/", error)) << error << ": a trailing slash is the same folder";
}

// Four refusals, four log lines: three bad names, and a folder below a plain file. The names are
// refused even though an override is given, and the override does not use the name.
TEST(DataFolder, RefusesBadGameNamesAndUncreatableFolders) {
    test::temp_folder tmp;
    std::ofstream(tmp / "file") << "x";
    engine::log_capture logs;
    for (const char* game : {"", "..", "a/b"}) EXPECT_TRUE(engine::data_folder(game, tmp / "x").empty()) << game;
    EXPECT_TRUE(engine::data_folder("game", tmp / "file" / "below").empty());
    EXPECT_EQ(logs.lines().size(), 4u);
}

TEST(AtomicWrite, WritesReplacesAndLeavesNoTemporaryFile) {
    test::temp_folder tmp;
    const fs::path file = tmp / "sub/dir/save.json";
    ASSERT_TRUE(engine::write_text_file_atomic(file, "first"));
    // The length is needed because a plain literal would end at the NUL: 6 bytes of "second", the
    // NUL and 8 of "with nul" make 15.
    ASSERT_TRUE(engine::write_text_file_atomic(file, std::string("second\0with nul", 15)));
    EXPECT_EQ(engine::read_text_file(file), std::string("second\0with nul", 15));
    // Empty text is a valid content: it reads back as "" and not as nullopt.
    ASSERT_TRUE(engine::write_text_file_atomic(file, ""));
    EXPECT_EQ(engine::read_text_file(file), "");
    EXPECT_EQ(tmp.entries(), std::vector<std::string>{"sub"});
    // The top-level listing shows only "sub", so the folder that holds the file is listed
    // separately to find a leftover temporary.
    std::vector<std::string> inside;
    for (const auto& e : fs::directory_iterator(tmp / "sub/dir")) inside.push_back(e.path().filename().string());
    EXPECT_EQ(inside, std::vector<std::string>{"save.json"});
}

TEST(AtomicWrite, FailureLogsAndLeavesWhatWasThere) {
    test::temp_folder tmp;
    // A non-empty folder cannot be replaced by a file: the rename fails after the temporary was written.
    fs::create_directories(tmp / "taken/keep");
    std::ofstream(tmp / "plain") << "x";
    engine::log_capture logs;
    EXPECT_FALSE(engine::write_text_file_atomic(tmp / "taken", "data"));
    // A plain file stands where the parent folder would have to be, so this fails before any
    // rename.
    EXPECT_FALSE(engine::write_text_file_atomic(tmp / "plain/below.txt", "data"));
    EXPECT_EQ(logs.lines().size(), 2u);
    EXPECT_TRUE(fs::is_directory(tmp / "taken/keep"));
    EXPECT_EQ(tmp.entries(), (std::vector<std::string>{"plain", "taken"}));

    // Given an error string, the call puts its message there, so the count of log lines stays at
    // 2.
    std::string error;
    EXPECT_FALSE(engine::write_text_file_atomic(tmp / "taken", "data", &error));
    EXPECT_NE(error.find("rename"), std::string::npos) << error;
    EXPECT_EQ(logs.lines().size(), 2u) << "with an error string nothing is logged";
}

// Only the first of the five files goes. The others stay because their writer is this running
// process, they belong to another target, their pid is not a number, or they are the saved file
// itself.
TEST(AtomicWrite, TemporariesOfDeadWritersAreRemoved) {
    test::temp_folder tmp;
    const std::string own = ".save.json.tmp-" + std::to_string(::getpid()) + "-0";
    // 999999999 is above any pid the kernel hands out, so no process has it.
    for (const std::string& name :
         {std::string(".save.json.tmp-999999999-3"), own, std::string(".other.json.tmp-999999999-0"),
          std::string(".save.json.tmp-x-1"), std::string("save.json")})
        std::ofstream(tmp / name) << "x";
    engine::remove_stale_temporaries(tmp / "save.json");
    std::vector<std::string> kept{".other.json.tmp-999999999-0", ".save.json.tmp-x-1", own, "save.json"};
    // The lists are compared element by element, so the expected names are sorted first.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(tmp.entries(), kept);
}

TEST(ReadTextFile, MissingIsQuietAndTooLargeIsLogged) {
    test::temp_folder tmp;
    std::ofstream(tmp / "ten") << "0123456789";
    engine::log_capture logs;
    EXPECT_EQ(engine::read_text_file(tmp / "missing"), std::nullopt);
    EXPECT_TRUE(logs.lines().empty());
    // The limit is inclusive: ten bytes pass a limit of 10 and are refused, with a log line, at 9.
    EXPECT_EQ(engine::read_text_file(tmp / "ten", 10), "0123456789");
    EXPECT_EQ(engine::read_text_file(tmp / "ten", 9), std::nullopt);
    EXPECT_EQ(logs.lines().size(), 1u);
    // Neither a folder nor a pipe with no writer (which would block a plain read) is a text file.
    ASSERT_EQ(::mkfifo((tmp / "pipe").c_str(), 0600), 0);
    EXPECT_EQ(engine::read_text_file(tmp / "pipe"), std::nullopt);
    EXPECT_EQ(engine::read_text_file(tmp.path()), std::nullopt);
}

// Only a whole ".." component is refused, so "..hidden" and "a..b" pass. "a/.." is refused
// although it leads back to the base, as are "" and ".", which name no file below it. The NUL case
// matters because C file calls would stop at it and open "a".
TEST(PathInside, RefusesAbsoluteAndParentSteps) {
    const fs::path base = "/data/game";
    struct row {
        std::string relative;
        std::optional<fs::path> expected;
    };
    const row rows[] = {
        {"save.json", base / "save.json"},
        {"a/b/c.txt", base / "a/b/c.txt"},
        {"./a//b", base / "a/b"},
        {"..hidden", base / "..hidden"},
        {"a..b/c", base / "a..b/c"},
        {"/etc/passwd", std::nullopt},
        {"..", std::nullopt},
        {"../x", std::nullopt},
        {"a/../../x", std::nullopt},
        {"a/..", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {std::string("a\0b", 3), std::nullopt},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.relative);
        engine::log_capture logs;
        EXPECT_EQ(engine::path_inside(base, r.relative), r.expected);
        EXPECT_EQ(logs.lines().size(), r.expected ? 0u : 1u);
    }
}

}  // namespace
