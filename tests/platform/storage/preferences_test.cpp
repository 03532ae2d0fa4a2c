/*
 * Tests the key-value store for player settings, in memory and on disk. Setting or deleting a
 * value only marks the store dirty; the file is written when a world step ends the frame, or by an
 * explicit save(). Results on disk are checked by opening a second store on the same path, so they
 * do not depend on the first one's memory. The later tests feed it damaged files, unfit values and
 * a blocked folder, and check what is kept, dropped, set aside or retried.
 */
#include "platform/storage/preferences.h"

#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <limits>

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "temp_folder.h"

namespace {

using engine::preferences;
namespace fs = std::filesystem;

// Binary mode keeps the bytes exact, and the temporary stream closes the file at the end of the
// statement, so it is complete before a store opens it.
void write_file(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// The placeholder makes a missing file differ from an empty one in a comparison.
std::string read_file(const fs::path& p) { return engine::read_text_file(p).value_or("<missing>"); }

// Replacing a file by rename gives the path another inode, so an unchanged number shows that the
// file was not replaced. A failed stat gives 0.
ino_t inode_of(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(Preferences, TypedValuesDefaultsAndReplacement) {
    preferences p;
    EXPECT_EQ(p.get_int("missing"), 0);
    EXPECT_EQ(p.get_float("missing"), 0.0f);
    EXPECT_EQ(p.get_string("missing"), "");
    EXPECT_EQ(p.get_float("missing", 7.5f), 7.5f);
    EXPECT_FALSE(p.has_key("missing"));

    // Passing 7.5 as the default tells a stored zero from an absent key.
    p.set_float("zero", 0.0f);
    EXPECT_EQ(p.get_float("zero", 7.5f), 0.0f) << "a stored 0.0 is not 'absent'";

    p.set_int("k", 5);
    p.set_string("k", "five");  // a key holds one type
    EXPECT_EQ(p.get_string("k"), "five");
    // Reading a key as another type gives the default, with no conversion.
    EXPECT_EQ(p.get_int("k"), 0);
    EXPECT_EQ(p.get_float("k", 2.0f), 2.0f);
    p.set_float("k", 1.25f);
    EXPECT_EQ(p.get_float("k"), 1.25f);
    EXPECT_EQ(p.get_string("k"), "");
    // "zero" and "k": setting "k" three times with different types left one entry.
    EXPECT_EQ(p.entries().size(), 2u);

    p.delete_key("k");
    EXPECT_FALSE(p.has_key("k"));
    EXPECT_TRUE(p.has_key("zero"));
    p.delete_all();
    EXPECT_TRUE(p.entries().empty());
}

// A refused set changes nothing: "f" keeps its earlier 2.0 and the other keys never appear. The
// four log lines are for NaN, infinity, the long string and the long key.
TEST(Preferences, RefusesNonFiniteAndOverlongValues) {
    engine::log_capture logs;
    preferences p;
    p.set_float("f", 2.0f);
    p.set_float("f", std::numeric_limits<float>::quiet_NaN());
    p.set_float("f", std::numeric_limits<float>::infinity());
    p.set_string("s", std::string(preferences::max_string_bytes + 1, 'x'));
    p.set_int(std::string(preferences::max_key_bytes + 1, 'k'), 1);
    EXPECT_EQ(p.get_float("f"), 2.0f);
    EXPECT_FALSE(p.has_key("s"));
    EXPECT_EQ(p.entries().size(), 1u);
    EXPECT_EQ(logs.count("not stored"), 4);
}

TEST(Preferences, WrittenAtTheEndOfAFrameThatChangedSomething) {
    test::temp_folder dir;
    const fs::path file = dir / "prefs.json";
    engine::world w;
    auto& p = preferences::attach(w, file);
    EXPECT_EQ(&preferences::of(w), &p);

    p.set_int("Money", 120);
    p.set_float("Volume", 0.1f);
    // Non-ASCII letters, quotes and a newline check both the encoding and the escaping.
    p.set_string("Name", "Игрок \"1\"\n");
    EXPECT_FALSE(fs::exists(file)) << "nothing is written before the frame ends";
    w.step(1 / 30.f);
    ASSERT_TRUE(fs::exists(file));
    EXPECT_FALSE(p.dirty());
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"prefs.json"}) << "no temporary file left";

    // A frame that changes nothing (or sets a value it already has) does not rewrite the file.
    const ino_t written = inode_of(file);
    // An equal value does not mark the store dirty, so this step has nothing to write.
    p.set_int("Money", 120);
    w.step(1 / 30.f);
    EXPECT_EQ(inode_of(file), written);

    preferences reread(file);
    EXPECT_EQ(reread.get_int("Money"), 120);
    EXPECT_EQ(reread.get_float("Volume"), 0.1f);
    EXPECT_EQ(reread.get_string("Name"), "Игрок \"1\"\n");
    EXPECT_EQ(reread.entries(), p.entries());

    // A deletion counts as a change and reaches the file on the next step.
    p.delete_key("Money");
    w.step(1 / 30.f);
    EXPECT_FALSE(preferences(file).has_key("Money"));
}

// JSON has a single number type, so a whole float must be written in a form that does not read
// back as an int. Asking for "whole" as an int gives 0, the default, which proves the type was
// kept.
TEST(Preferences, FloatsAndIntsKeepTheirTypeOnDisk) {
    test::temp_folder dir;
    const fs::path file = dir / "prefs.json";
    {
        preferences p(file);
        p.set_float("whole", 3.0f);
        p.set_int("int", 3);
        p.set_float("big", 3.0e38f);
        p.set_float("tiny", -1.0e-30f);
        // Without a world there is no frame to trigger the write, so it is asked for directly.
        ASSERT_TRUE(p.save());
    }
    preferences p(file);
    EXPECT_EQ(p.get_float("whole"), 3.0f);
    EXPECT_EQ(p.get_int("whole"), 0);
    EXPECT_EQ(p.get_int("int"), 3);
    EXPECT_EQ(p.get_float("big"), 3.0e38f);
    EXPECT_EQ(p.get_float("tiny"), -1.0e-30f);
}

// Each bad file is set aside beside the original, never over an older one, with one log line.
TEST(Preferences, CorruptFileIsSetAsideAndTheStoreStartsEmpty) {
    // Empty text and valid JSON that is not an object count as corrupt too. The two texts with
    // 1e400 are also broken in their syntax, by a missing brace and a leading zero, so the
    // tolerance for huge numbers must not rescue them.
    const std::vector<std::string> bad_files = {"{\"Money\": 5", "", "[1, 2, 3]", "\"text\"", "{\"a\": 1e400",
                                                "{\"a\": 01e400}", "{\"s\": \"\xff\xfe\"}"};
    test::temp_folder dir;
    const fs::path file = dir / "prefs.json";
    // Counts the files set aside so far. As earlier ones are kept, the third bad file must become
    // prefs.json.corrupt-3.
    int n = 0;
    for (const auto& text : bad_files) {
        SCOPED_TRACE(text);
        ++n;
        write_file(file, text);
        engine::log_capture logs;
        engine::world w;
        auto& p = preferences::attach(w, file);
        EXPECT_TRUE(p.entries().empty());
        ASSERT_EQ(logs.lines().size(), 1u);
        EXPECT_NE(logs.lines()[0].find("set aside as"), std::string::npos) << logs.lines()[0];
        EXPECT_NE(logs.lines()[0].find("prefs.json.corrupt-" + std::to_string(n)), std::string::npos);
        // The bytes are kept as they were, so the player's data can still be looked at.
        EXPECT_EQ(read_file(dir / ("prefs.json.corrupt-" + std::to_string(n))), text);
        EXPECT_FALSE(fs::exists(file));

        // The game goes on and saves a fresh file.
        p.set_int("Money", n);
        w.step(1 / 30.f);
        EXPECT_EQ(preferences(file).get_int("Money"), n);
        fs::remove(file);
    }
    EXPECT_EQ(read_file(dir / "prefs.json.corrupt-1"), bad_files[0]) << "older aside files are kept";
}

TEST(Preferences, UnreadablePathIsSetAside) {
    test::temp_folder dir;
    const fs::path file = dir / "prefs.json";
    // The content inside makes it possible to check that the folder was moved whole.
    fs::create_directories(file / "inside");  // a folder where the file should be
    engine::log_capture logs;
    preferences p(file);
    EXPECT_TRUE(p.entries().empty());
    EXPECT_TRUE(logs.contains("cannot be read"));
    EXPECT_TRUE(fs::is_directory(dir / "prefs.json.corrupt-1" / "inside"));
}

// Twelve keys, of which three are kept and nine dropped. A whole number outside the int range is
// dropped rather than turned into a float, and null counts as a bad value here.
TEST(Preferences, BadValuesAreDroppedOneLogLineEach) {
    test::temp_folder dir;
    const fs::path file = dir / "prefs.json";
    write_file(file, R"({
        "good_int": -2147483648, "good_float": 0.5, "good_string": "ok",
        "too_big": 2147483648, "too_small": -2147483649, "huge_unsigned": 18446744073709551615,
        "float_overflow": 1e39, "flag": true, "nothing": null, "list": [1], "object": {"a": 1},
        "long": ")" + std::string(preferences::max_string_bytes + 1, 'x') +
                         R"("})");
    engine::log_capture logs;
    preferences p(file);
    EXPECT_EQ(p.get_int("good_int"), std::numeric_limits<int>::min());
    EXPECT_EQ(p.get_float("good_float"), 0.5f);
    EXPECT_EQ(p.get_string("good_string"), "ok");
    EXPECT_EQ(p.entries().size(), 3u);
    EXPECT_EQ(logs.count("preferences: dropped"), 9);
    for (const char* key : {"too_big", "too_small", "huge_unsigned", "float_overflow", "flag", "nothing", "list",
                            "object", "long"})
        EXPECT_TRUE(logs.contains(std::string("'") + key + "'")) << key;
    EXPECT_TRUE(fs::exists(file)) << "a file with some bad values is not set aside";
}

// The JSON reader refuses a whole document for one number beyond a double: each is dropped alone.
TEST(Preferences, NumbersBeyondADoubleAreDroppedAlone) {
    test::temp_folder dir;
    const fs::path file = dir / "prefs.json";
    // Covers a sign, a capital E with a plus, and an exponent too long for an integer itself. The
    // escaped quote in "text" would make a scan that ends the string there take -1e400 for a
    // number.
    const std::string text = R"({"Money": 7, "huge": 1e400, "negative": -1.5E+999, "endless": 1e99999999999999999999,
        "in_a_list": [2e400], "tiny": 1e-400, "text": "1e400 \" -1e400", "Volume": 0.5})";
    write_file(file, text);
    engine::log_capture logs;
    preferences p(file);
    EXPECT_EQ(p.get_int("Money"), 7);
    EXPECT_EQ(p.get_float("Volume"), 0.5f);
    // The default of -1 shows that the key exists: 1e-400 underflows to 0 and is stored.
    EXPECT_EQ(p.get_float("tiny", -1), 0.0f) << "too close to 0 reads as 0";
    EXPECT_EQ(p.get_string("text"), "1e400 \" -1e400") << "numbers in strings are left alone";
    EXPECT_EQ(p.entries().size(), 4u);
    for (const char* key : {"huge", "negative", "endless"})
        EXPECT_TRUE(logs.contains(std::string("dropped '") + key + "' from")) << key;
    // Only the three top-level numbers count here; "in_a_list" is a list, which is dropped as a
    // whole.
    EXPECT_EQ(logs.count("number out of range"), 3);
    EXPECT_TRUE(logs.contains("'in_a_list'"));
    EXPECT_EQ(read_file(file), text) << "the file is not set aside";
}

// A failed write leaves the store dirty, so each later step tries again without another set. Only
// the first of the two failures is logged, or a blocked folder would add a line every frame.
TEST(Preferences, WriteFailureIsLoggedOnceAndRetried) {
    test::temp_folder dir;
    // The folder the file should go in is a plain file, so every write fails (also as root).
    const fs::path blocked = dir / "blocked";
    write_file(blocked, "not a folder");
    const fs::path file = blocked / "prefs.json";

    engine::log_capture logs;
    engine::world w;
    auto& p = preferences::attach(w, file);
    p.set_int("Money", 3);
    EXPECT_NO_THROW(w.step(1 / 30.f));
    EXPECT_NO_THROW(w.step(1 / 30.f));
    EXPECT_TRUE(p.dirty());
    EXPECT_EQ(logs.count("preferences: cannot save"), 1);

    // With the plain file gone the folder can be created, and the value set before the failures is
    // written.
    fs::remove(blocked);
    w.step(1 / 30.f);
    EXPECT_FALSE(p.dirty());
    EXPECT_TRUE(logs.contains("after earlier failures"));
    EXPECT_EQ(preferences(file).get_int("Money"), 3);
}

TEST(Preferences, OfGivesAMemoryStoreAndAttachReplacesIt) {
    test::temp_folder dir;
    engine::world w;
    // Asking a world that has no store creates one without a file, and later calls return the same
    // one.
    auto& memory = preferences::of(w);
    EXPECT_EQ(&preferences::of(w), &memory);
    EXPECT_TRUE(memory.file().empty());
    memory.set_int("a", 1);
    w.step(1 / 30.f);
    // The step clears the dirty mark although there is no file to write.
    EXPECT_FALSE(memory.dirty());
    EXPECT_TRUE(dir.entries().empty());

    // The first store stops being a frame system when replaced (ASan would catch a stale one).
    auto& first = preferences::attach(w, dir / "one.json");
    first.set_int("b", 2);
    // No step ran since "b" was set, so its value can reach one.json only through this
    // replacement. From here on the check reads the file and leaves the reference to the first
    // store alone.
    auto& second = preferences::attach(w, dir / "two.json");
    EXPECT_EQ(preferences(dir / "one.json").get_int("b"), 2) << "pending changes of the replaced store are written";
    second.set_int("c", 3);
    w.step(1 / 30.f);
    EXPECT_EQ(&preferences::of(w), &second);
    EXPECT_EQ(preferences(dir / "two.json").get_int("c"), 3);
}

}  // namespace
