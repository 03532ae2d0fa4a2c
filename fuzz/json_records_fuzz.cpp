// The JSON records reader on any text, into a record with every kind of field (nested records,
// lists, optional and recursive records): it never throws or overflows the stack, and what it
// reads, written and read again, writes the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"
#include "platform/storage/json_records.h"

namespace fuzz_records {

struct Entry {
    std::string name;
    int score = 0;
    float time = 0;
    bool best = false;
    std::uint64_t seed = 0;
    double ratio = 0;
};
template <class V>
void fields(V& v, Entry& r) {
    v("name", r.name);
    v("score", r.score);
    v("time", r.time);
    v("best", r.best);
    v("seed", r.seed);
    v("ratio", r.ratio);
}

struct Node {
    int value = 0;
    std::unique_ptr<Node> next;
    std::vector<Node> children;
};
template <class V>
void fields(V& v, Node& r) {
    v("value", r.value);
    v("next", r.next);
    v("children", r.children);
}

struct Board {
    std::string title = "Top";
    std::vector<Entry> entries;
    std::unique_ptr<Entry> champion;
    std::vector<std::vector<int>> grid;
    Node tree;
};
template <class V>
void fields(V& v, Board& r) {
    v("title", r.title);
    v("entries", r.entries);
    v("champion", r.champion);
    v("grid", r.grid);
    v("tree", r.tree);
}

}  // namespace fuzz_records

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::log_capture quiet;
    const auto board = engine::json::parse<fuzz_records::Board>(
        std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    if (!board) return 0;
    const std::string text = engine::json::dump(*board);
    const auto again = engine::json::parse<fuzz_records::Board>(text, "fuzz again");
    if (!again || engine::json::dump(*again) != text) std::abort();
    return 0;
}
