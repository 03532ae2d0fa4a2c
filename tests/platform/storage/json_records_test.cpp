/*
 * Checks the conversion between JSON text and plain structs, in both directions. A struct takes
 * part through a fields() overload that hands each member, with its key, to a visitor. Two kinds
 * of bad input are kept apart: text that is not JSON gives nullopt, while a value that does not
 * fit costs only that value and a log line. Most tests therefore look at the parsed record and at
 * the captured log together.
 */
#include "platform/storage/json_records.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"

namespace records {

// The initialisers are the values a field keeps when its key is missing, null or unfit. Tests
// build entries by position, as in {"A", -5, 0.25f, true}, so the member order matters.
struct Entry {
    std::string name;
    int score = 0;
    float time = 0;
    bool best = false;
};
// The visitor gets a reference, so it can write to the member as well as read it. The overload
// sits in the struct's own namespace, where argument-dependent lookup finds it.
template <class V>
void fields(V& v, Entry& r) {
    v("name", r.name);
    v("score", r.score);
    v("time", r.time);
    v("best", r.best);
}

// Covers the kinds of field in one record: scalars, a list of records, a list of numbers, an
// optional record and a full-range unsigned integer.
struct Board {
    std::string title = "Top";
    int version = 1;
    std::vector<Entry> entries;
    // Empty when the key is missing, null or not an object.
    std::unique_ptr<Entry> champion;
    std::vector<int> ids;
    std::uint64_t seed = 0;
};
template <class V>
void fields(V& v, Board& r) {
    v("title", r.title);
    v("version", r.version);
    v("entries", r.entries);
    v("champion", r.champion);
    v("ids", r.ids);
    v("seed", r.seed);
}

// Contains itself through a pointer, so the input alone decides how deep the nesting goes.
struct Node {
    int value = 0;
    std::unique_ptr<Node> next;
};
template <class V>
void fields(V& v, Node& r) {
    v("value", r.value);
    v("next", r.next);
}

}  // namespace records

namespace {

using records::Board;
using records::Entry;
namespace json = engine::json;

TEST(JsonRecords, ReadsNestedRecordsListsAndNull) {
    engine::log_capture logs;
    auto b = json::parse<Board>(R"({
        "title": "Weekly", "version": 3, "unknown": {"deep": [1, 2]},
        "entries": [{"name": "Ann", "score": 10, "time": 1.5, "best": true}, {"name": "Bob", "extra": 1}],
        "champion": {"name": "Ann", "score": 10},
        "ids": [4, 5, 6], "seed": 18446744073709551615
    })",
                                "leaderboard");
    ASSERT_TRUE(b);
    // The "unknown" and "extra" keys are skipped without a log line.
    EXPECT_TRUE(logs.lines().empty());
    EXPECT_EQ(b->title, "Weekly");
    EXPECT_EQ(b->version, 3);
    ASSERT_EQ(b->entries.size(), 2u);
    EXPECT_EQ(b->entries[0].name, "Ann");
    EXPECT_EQ(b->entries[0].time, 1.5f);
    EXPECT_TRUE(b->entries[0].best);
    EXPECT_EQ(b->entries[1].score, 0);
    ASSERT_TRUE(b->champion);
    EXPECT_EQ(b->champion->score, 10);
    EXPECT_EQ(b->ids, (std::vector<int>{4, 5, 6}));
    // The largest 64-bit value has no exact double, so it survives only if it is read as an
    // integer.
    EXPECT_EQ(b->seed, 18446744073709551615ull);

    auto empty = json::parse<Board>(R"({"champion": null, "version": null})");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->title, "Top") << "a missing key keeps the declared default";
    EXPECT_EQ(empty->version, 1) << "null reads as missing";
    EXPECT_FALSE(empty->champion);
    EXPECT_TRUE(empty->entries.empty());
}

TEST(JsonRecords, DumpRoundTrips) {
    Board b;
    b.title = "Ünïcode \"quoted\"";
    b.entries = {{"A", -5, 0.25f, true}, {"B", 2147483647, 1e-3f, false}};
    b.champion = std::make_unique<Entry>(Entry{"C", 1, 2, true});
    b.ids = {1, 2};
    auto again = json::parse<Board>(json::dump(b, 2));
    ASSERT_TRUE(again);
    // Board has no equality operator, so the two records are compared through their dumped text.
    EXPECT_EQ(json::dump(*again), json::dump(b));
    EXPECT_EQ(again->entries[1].time, 1e-3f);

    // Nothing in the record can make dump throw or write invalid JSON.
    Entry odd{"\xff\xfe bad utf-8", 0, std::numeric_limits<float>::quiet_NaN(), false};
    // NaN has no JSON form and is written as null, which reads back as a missing value, so the
    // text still parses.
    std::string text = json::dump(odd);
    EXPECT_NE(text.find("\"time\":null"), std::string::npos) << text;
    EXPECT_TRUE(json::parse<Entry>(text));
}

// A value that does not fit its field is dropped (with a log line naming it) and the default kept.
TEST(JsonRecords, ValuesThatDoNotFitKeepTheDefault) {
    struct row {
        const char* text;
        const char* path;  // named in the log line
    };
    // The numbers sit just outside their ranges where they can: int ends at 2147483647, so
    // 2147483648 is refused, and 1e39 is beyond the largest float, about 3.4e38. The path names
    // the exact place, with the index for list elements. Even a top-level list gives a record,
    // with every field at its default.
    const row rows[] = {
        {R"({"version": "3"})", "version: not a number"},
        {R"({"version": 1.5})", "version: not a whole number"},
        {R"({"version": 2147483648})", "version: out of range"},
        {R"({"version": -2147483649})", "version: out of range"},
        {R"({"version": 18446744073709551615})", "version: out of range"},
        {R"({"version": 1e300})", "version: out of range"},
        {R"({"version": true})", "version: not a number"},
        {R"({"seed": -1})", "seed: out of range"},
        {R"({"title": 5})", "title: not a string"},
        {R"({"title": ["a"]})", "title: not a string"},
        {R"({"entries": {"name": "x"}})", "entries: not a list"},
        {R"({"champion": 7})", "champion: not an object"},
        {R"({"entries": [{"time": 1e39}]})", "entries[0].time: out of range"},
        {R"({"entries": [{"best": 1}]})", "entries[0].best: not true or false"},
        {R"({"ids": [1, "two", 3]})", "ids[1]: not a number"},
        {R"([1, 2])", "(top): not an object"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        engine::log_capture logs;
        auto b = json::parse<Board>(r.text, "board");
        ASSERT_TRUE(b);
        ASSERT_EQ(logs.lines().size(), 1u);
        EXPECT_EQ(logs.lines()[0], std::string("board: ") + r.path + "; default kept");
        EXPECT_EQ(b->version, 1);
        EXPECT_EQ(b->title, "Top");
        EXPECT_EQ(b->seed, 0u);
        EXPECT_FALSE(b->champion);
    }

    // A bad element is left out of its list; a record with a bad field stays, that field defaulted.
    auto b =
        json::parse<Board>(R"({"ids": [1, "two", 3], "entries": [{"score": "x", "name": "kept"}, 5], "version": 4.0})");
    // The list closes up over the dropped element: 3 moves from index 1's successor to index 1.
    EXPECT_EQ(b->ids, (std::vector<int>{1, 3}));
    ASSERT_EQ(b->entries.size(), 1u);
    EXPECT_EQ(b->entries[0].name, "kept");
    EXPECT_EQ(b->version, 4) << "a whole number written with a fraction is accepted";
}

TEST(JsonRecords, HugeStringsAndDeepNestingAreDropped) {
    engine::log_capture logs;
    // One byte over the limit; the score that follows must still be read.
    auto e = json::parse<Entry>("{\"name\": \"" + std::string(json::max_string_bytes + 1, 'x') + "\", \"score\": 2}");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->name, "");
    EXPECT_EQ(e->score, 2);
    EXPECT_TRUE(logs.contains("name: string too long"));

    // Far deeper than any real record: must not exhaust the stack.
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "{\"value\": 1, \"next\": ";
    deep += "null";
    for (int i = 0; i < 100000; ++i) deep += "}";
    logs.clear();
    auto n = json::parse<records::Node>(deep, "chain");
    ASSERT_TRUE(n);
    int depth = 0;
    // Counts the nodes that were kept. The cut also bounds destruction, since each node's pointer
    // destroys the next one recursively.
    for (const records::Node* p = &*n; p; p = p->next.get()) ++depth;
    EXPECT_LE(depth, json::max_depth);
    // Guards against passing by dropping nearly the whole chain.
    EXPECT_GT(depth, 10);
    EXPECT_EQ(logs.count("nested too deeply"), 1);
}

// One syntax error rejects the whole text, and the single log line does not quote it. NaN,
// Infinity, comments and trailing text are not JSON, 1e400 is beyond a double, and the byte \xc3
// needs a continuation byte that \x28 is not.
TEST(JsonRecords, MalformedTextGivesNulloptAndOneLogLine) {
    for (std::string text : {"", "{", "{\"title\": }", "NaN", "{\"a\": Infinity}", "[1,]", "{\"v\": 1e400}",
                             "{\"title\": \"\xc3\x28\"}", "{} trailing", "// comment\n{}"}) {
        SCOPED_TRACE(text);
        engine::log_capture logs;
        EXPECT_FALSE(json::parse<Board>(text, "leaderboard"));
        ASSERT_EQ(logs.lines().size(), 1u);
        EXPECT_EQ(logs.lines()[0], "leaderboard: not valid JSON, ignored");
    }
}

TEST(JsonRecords, ManyProblemsAreCappedInTheLog) {
    std::string text = "{\"ids\": [";
    // The comma goes before each element but the first, giving twenty strings where numbers
    // belong.
    for (int i = 0; i < 20; ++i) text += std::string(i ? "," : "") + "\"x\"";
    text += "]}";
    engine::log_capture logs;
    auto b = json::parse<Board>(text, "board");
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->ids.empty());
    // The last line sums up the rest: with 20 bad values and 12 left over, 8 are named one by one,
    // which makes 9 lines.
    EXPECT_EQ(logs.lines().size(), json::read_problems::max_lines + 1);
    EXPECT_EQ(logs.lines().back(), "board: 12 more values dropped");
}

}  // namespace
