/*
 * Checks the JSON dump of a world, the rules for which files it may be written to, and the plain
 * text listing of preferences. Most tests build a small world, take state_json and compare it with
 * hand-written JSON, while the file tests read the result back from disk. The JSON type keeps its
 * keys in order, so key order is part of what is compared.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/state_dump.h"
#include "platform/input/input_state.h"
#include "platform/render/world_text.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game_side {
// Kept in a named namespace because the dump is expected to print the qualified type name,
// game_side::Spinner.
struct Spinner : engine::component {};
}  // namespace game_side

namespace {

using json = nlohmann::ordered_json;

TEST(StateDump, JsonShape) {
    engine::world w;
    w.register_scene("Yard", [](engine::world& w) {
        auto& root = w.create_object("Root");
        root.transform().set_position({1, 2, 3});
        root.transform().set_euler_angles({0, 90, 0});
        root.set_tag("Player");
        root.add_component<game_side::Spinner>();
        auto& door = w.create_object("Door", &root);
        // Root is turned 90 degrees about y, so this local step of 0.5 along z points along world
        // x: the door ends at 1 + 0.5 = 1.5, 2, 3.
        door.transform().set_local_position({0, 0, 0.5f});
        door.add_component<engine::ui::text>("Open");
        door.add_component<engine::ui::button>();
        // Inactive objects must be dumped too, with the position they take from their parent.
        w.create_object("Lamp", &door).set_active(false);
        w.create_object("Sign").add_component<engine::world_text>("Exit");
    });
    w.load_scene_now("Yard");
    w.step(1.0f / 30);
    // Set after the step, so the step itself ran at full speed and the time is 1/30 s.
    w.time().set_time_scale(0.5f);
    auto& prefs = engine::preferences::of(w);
    prefs.set_int("Money", 120);
    prefs.set_float("Volume", 0.1f);
    prefs.set_string("Language", "Русский");
    auto& in = engine::input_state::of(w);
    in.lock_state = engine::cursor_lock::locked;
    in.cursor_visible = false;

    const json j = app::state_json(w);
    EXPECT_EQ(j["scene"], "Yard");
    EXPECT_NEAR(j["time"].get<double>(), 1.0 / 30, 1e-6);
    EXPECT_EQ(j["time_scale"], 0.5);
    EXPECT_EQ(j["cursor"], json::parse(R"({"lock": "locked", "visible": false})"));
    // Children follow their parent, here in the order of creation. The text field appears only on
    // objects with a text component, whether UI or world text.
    const json objects = json::parse(R"([
        {"path": "Root", "active": true, "position": [1, 2, 3], "rotation": [0, 90, 0], "tag": "Player",
         "components": ["game_side::Spinner"]},
        {"path": "Root/Door", "active": true, "position": [1.5, 2, 3], "rotation": [0, 90, 0], "tag": "Untagged",
         "components": ["engine::ui::text", "engine::ui::button"], "text": "Open"},
        {"path": "Root/Door/Lamp", "active": false, "position": [1.5, 2, 3], "rotation": [0, 90, 0], "tag": "Untagged",
         "components": []},
        {"path": "Sign", "active": true, "position": [0, 0, 0], "rotation": [0, 0, 0], "tag": "Untagged",
         "components": ["engine::world_text"], "text": "Exit"}])");
    // ASSERT, because the loop below indexes both lists together.
    ASSERT_EQ(j["objects"].size(), objects.size()) << j["objects"].dump();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        json got = j["objects"][i];
        // The turned child's position and the rotation come through float maths: compare them loosely.
        for (const char* field : {"position", "rotation"})
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(got[field][k].get<double>(), objects[i][field][k].get<double>(), 1e-4) << i << field << k;
                // Once a number is close enough, the expected one replaces it, so the comparison
                // of the whole object below can be exact for everything else.
                got[field][k] = objects[i][field][k];
            }
        EXPECT_EQ(got, objects[i]) << got.dump();
    }
    // The list is sorted by key, not by the order in which the values were set.
    const json prefsJson = json::parse(R"([
        {"key": "Language", "type": "string", "value": "Русский"},
        {"key": "Money", "type": "int", "value": 120},
        {"key": "Volume", "type": "float", "value": 0.1}])");
    EXPECT_EQ(j["prefs"], prefsJson) << j["prefs"].dump();
    // 0.1f widened to double would print as 0.10000000149011612, so the dump has to shorten it
    // first.
    EXPECT_EQ(j["prefs"][2]["value"].dump(), "0.1") << "floats are written as short as they print";
}

TEST(StateDump, WorldWithoutPreferencesHasAnEmptyList) {
    engine::world w;
    // The result is const, and reading a missing key of a const JSON object is not allowed, so
    // each section must exist even when it has nothing to show.
    const json j = app::state_json(w);
    EXPECT_TRUE(j["prefs"].is_array() && j["prefs"].empty());
    EXPECT_TRUE(j["objects"].is_array() && j["objects"].empty());
    EXPECT_TRUE(j["cursor"].is_null()) << "no input, no cursor";
    EXPECT_EQ(j["scene"], "");
}

TEST(StateDump, NonFiniteNumbersBecomeNull) {
    engine::world w;
    // JSON has no way to write infinity, so the value must already be null in the tree.
    w.create_object("Lost").transform().set_local_position({std::numeric_limits<float>::infinity(), 0, 0});
    const json j = app::state_json(w);
    EXPECT_TRUE(j["objects"][0]["position"][0].is_null()) << j.dump();
}

TEST(StateDump, WritesTheFileAndReadsBack) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "state_dump_test";
    std::filesystem::remove_all(dir);
    engine::world w;
    w.create_object("A");
    w.create_object("B");
    engine::preferences::of(w).set_int("Money", 3);
    // Neither the test folder nor its sub folder exists at this point, so write_state has to
    // create both.
    ASSERT_TRUE(app::write_state(w, dir / "sub" / "state.json"));
    auto text = engine::read_text_file(dir / "sub" / "state.json");
    ASSERT_TRUE(text.has_value());
    const json back = json::parse(*text);
    EXPECT_EQ(back, app::state_json(w));
    std::vector<std::string> keys;
    for (const auto& [key, value] : back.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"scene", "time", "time_scale", "cursor", "objects", "prefs"}));
    // B is the second object, so a line break and four spaces before it show that objects are not
    // run together on one line.
    EXPECT_NE(text->find("\n    {\"path\":\"B\""), std::string::npos) << "one line per object:\n" << *text;
    std::filesystem::remove_all(dir);
}

// A dump replaces a regular file or makes a new one; anything else at the path is left as it was.
TEST(StateDump, WritesOnlyARegularFileOrANewOne) {
    namespace fs = std::filesystem;
    const auto dir = fs::path(::testing::TempDir()) / "state_dump_refusals";
    fs::remove_all(dir);
    fs::create_directories(dir / "folder");
    std::ofstream(dir / "old.json") << "old";
    std::ofstream(dir / "target") << "kept";
    fs::create_symlink(dir / "target", dir / "link");
    fs::create_symlink(dir / "nowhere", dir / "dangling");
    // Opening a pipe for writing waits for a reader, and there is none here, so the dump must
    // refuse it before opening it.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    engine::world w;
    w.create_object("A");
    const struct {
        fs::path file;
        const char* refusal;  // nullptr: written
    } cases[] = {
        {dir / "new.json", nullptr},   {dir / "old.json", nullptr},          {"/dev/null", "is a device"},
        {dir / "link", "symbolic link"}, {dir / "dangling", "symbolic link"}, {dir / "pipe", "is a pipe"},
        {dir / "folder", "is a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        engine::log_capture log;
        // symlink_status looks at the link itself; status would follow it and report the target.
        const fs::file_type before = fs::symlink_status(c.file).type();
        EXPECT_EQ(app::write_state(w, c.file), c.refusal == nullptr);
        if (c.refusal) {
            // state_file_problem gives the reason for a refusal and an empty string when the path
            // may be written.
            EXPECT_NE(app::state_file_problem(c.file).find(c.refusal), std::string::npos) << app::state_file_problem(c.file);
            EXPECT_TRUE(log.contains("state dump: '" + c.file.string() + "'"));
            EXPECT_EQ(fs::symlink_status(c.file).type(), before);
        } else {
            // The file exists by now, and an existing regular file may be written again.
            EXPECT_EQ(app::state_file_problem(c.file), "");
            EXPECT_EQ(json::parse(*engine::read_text_file(c.file)), app::state_json(w));
        }
    }
    // Neither link was followed: the target keeps its text, and the dangling link did not create
    // the file it names.
    EXPECT_EQ(engine::read_text_file(dir / "target"), "kept");
    EXPECT_FALSE(fs::exists(dir / "nowhere"));
    fs::remove_all(dir);
}

TEST(PrefsListing, OneLinePerKeyWithTypeAndValue) {
    engine::preferences prefs;
    prefs.set_int("Money", -5);
    prefs.set_float("Volume", 0.75f);
    // Tabs separate the columns and line breaks the entries, so both are escaped inside values,
    // and so is the backslash that marks an escape.
    prefs.set_string("Name", "a\tb\nc\\d");
    prefs.set_string("Empty", "");
    EXPECT_EQ(app::prefs_listing(prefs),
              "Empty\tstring\t\n"
              "Money\tint\t-5\n"
              "Name\tstring\ta\\tb\\nc\\\\d\n"
              "Volume\tfloat\t0.75\n");
    EXPECT_EQ(app::prefs_listing(engine::preferences{}), "");
}

}  // namespace
