#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/state_dump.h"
#include "platform/storage/data_folder.h"

namespace {

using json = nlohmann::ordered_json;

TEST(StateDump, JsonShape) {
    engine::world w;
    w.register_scene("Yard", [](engine::world& w) {
        auto& root = w.create_object("Root");
        root.transform().set_position({1, 2, 3});
        auto& door = w.create_object("Door", &root);
        door.transform().set_local_position({0.5f, 0, 0});
        w.create_object("Lamp", &door).set_active(false);
        w.create_object("Other");
    });
    w.load_scene_now("Yard");
    w.step(1.0f / 30);
    w.time().set_time_scale(0.5f);
    auto& prefs = engine::preferences::of(w);
    prefs.set_int("Money", 120);
    prefs.set_float("Volume", 0.1f);
    prefs.set_string("Language", "Русский");

    const json j = app::state_json(w);
    EXPECT_EQ(j["scene"], "Yard");
    EXPECT_NEAR(j["time"].get<double>(), 1.0 / 30, 1e-6);
    EXPECT_EQ(j["time_scale"], 0.5);
    const json objects = json::parse(R"([
        {"path": "Root", "active": true, "position": [1, 2, 3]},
        {"path": "Root/Door", "active": true, "position": [1.5, 2, 3]},
        {"path": "Root/Door/Lamp", "active": false, "position": [1.5, 2, 3]},
        {"path": "Other", "active": true, "position": [0, 0, 0]}])");
    EXPECT_EQ(j["objects"], objects) << j["objects"].dump();
    const json prefsJson = json::parse(R"([
        {"key": "Language", "type": "string", "value": "Русский"},
        {"key": "Money", "type": "int", "value": 120},
        {"key": "Volume", "type": "float", "value": 0.1}])");
    EXPECT_EQ(j["prefs"], prefsJson) << j["prefs"].dump();
    EXPECT_EQ(j["prefs"][2]["value"].dump(), "0.1") << "floats are written as short as they print";
}

TEST(StateDump, WorldWithoutPreferencesHasAnEmptyList) {
    engine::world w;
    const json j = app::state_json(w);
    EXPECT_TRUE(j["prefs"].is_array() && j["prefs"].empty());
    EXPECT_TRUE(j["objects"].is_array() && j["objects"].empty());
    EXPECT_EQ(j["scene"], "");
}

TEST(StateDump, NonFiniteNumbersBecomeNull) {
    engine::world w;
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
    ASSERT_TRUE(app::write_state(w, dir / "sub" / "state.json"));
    auto text = engine::read_text_file(dir / "sub" / "state.json");
    ASSERT_TRUE(text.has_value());
    const json back = json::parse(*text);
    EXPECT_EQ(back, app::state_json(w));
    std::vector<std::string> keys;
    for (const auto& [key, value] : back.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"scene", "time", "time_scale", "objects", "prefs"}));
    EXPECT_NE(text->find("\n    {\"path\":\"B\""), std::string::npos) << "one line per object:\n" << *text;
    std::filesystem::remove_all(dir);
}

TEST(PrefsListing, OneLinePerKeyWithTypeAndValue) {
    engine::preferences prefs;
    prefs.set_int("Money", -5);
    prefs.set_float("Volume", 0.75f);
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
