#pragma once
// JSON into typed records, with nlohmann-json. A record type lists its fields once:
//
//   struct Item { std::string name; int score = 0; std::unique_ptr<Item> best; std::vector<Item> rest; };
//   template <class V> void fields(V& v, Item& r) { v("name", r.name); v("score", r.score); ... }
//
// `fields` is found by argument-dependent lookup: declare it in the record's namespace.
// Field types: bool, integers, floating point, std::string, std::vector<T>, std::unique_ptr<T>
// (null or a record) and records. Reading fills a freshly made record, so a missing key keeps the
// field's declared default (0, "", empty list, null record unless the record says otherwise);
// unknown keys are ignored; JSON null reads as missing (and as a null record for unique_ptr).
// A value that does not fit its field is dropped and the field keeps its default: the wrong type,
// a number out of the field's range (or with a fraction, for an integer field), a string over
// max_string_bytes, records nested deeper than max_depth. In a list, such elements are left out.
// `parse` logs each drop (naming the field path) and gives nullopt with a log line for malformed
// text; nothing here throws.

#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"

namespace engine::json {

using nlohmann::json;

/// Longer strings are dropped when read, in bytes.
inline constexpr std::size_t max_string_bytes = 1 << 20;
/// Records (and lists) nested deeper than this are dropped when read, so a recursive record type
/// cannot exhaust the stack.
inline constexpr int max_depth = 64;

/// What a read dropped, as "where: why" lines ("entries[2].score: out of range").
class read_problems {
public:
    /// At most this many lines are kept; the rest are only counted.
    static constexpr std::size_t max_lines = 8;
    void add(std::string line) {
        if (lines_.size() < max_lines) lines_.push_back(std::move(line));
        ++count_;
    }
    std::size_t count() const { return count_; }
    const std::vector<std::string>& lines() const { return lines_; }
    /// One log line per kept problem, then one with the number left out, each starting with `what`.
    void log_all(std::string_view what) const {
        for (const auto& l : lines_) logf(what, ": ", l, "; default kept");
        if (count_ > lines_.size()) logf(what, ": ", count_ - lines_.size(), " more values dropped");
    }

private:
    std::vector<std::string> lines_;
    std::size_t count_ = 0;
};

namespace detail {
template <class T>
struct is_vector : std::false_type {};
template <class T, class A>
struct is_vector<std::vector<T, A>> : std::true_type {};
template <class T>
struct is_unique : std::false_type {};
template <class T>
struct is_unique<std::unique_ptr<T>> : std::true_type {};

/// Where a value sits in the document; only turned into text when something is dropped.
struct place {
    const place* parent = nullptr;
    const char* key = nullptr;  // a field name, or null for a list element
    std::size_t index = 0;
    int depth = 0;

    /// "entries[2].score"; empty for the document itself.
    std::string path() const {
        if (!parent) return {};
        std::string s = parent->path();
        if (!key) return s + '[' + std::to_string(index) + ']';
        if (!s.empty()) s += '.';
        return s + key;
    }
};

template <class T>
bool read_value(const json& j, T& out, const place& at, read_problems* problems);

inline bool drop(const place& at, read_problems* problems, const char* why) {
    if (problems) problems->add((at.parent ? at.path() : std::string("(top)")) + ": " + why);
    return false;
}

template <class T>
bool read_integer(const json& j, T& out, const place& at, read_problems* p) {
    if (j.is_number_unsigned()) {
        auto v = j.get<unsigned long long>();
        if (!std::in_range<T>(v)) return drop(at, p, "out of range");
        out = static_cast<T>(v);
        return true;
    }
    if (j.is_number_integer()) {
        auto v = j.get<long long>();
        if (!std::in_range<T>(v)) return drop(at, p, "out of range");
        out = static_cast<T>(v);
        return true;
    }
    if (j.is_number_float()) {
        double v = j.get<double>();
        // Both bounds are exact powers of two as doubles, so the check cannot round.
        constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
        constexpr double hi = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
        if (!std::isfinite(v) || v < lo || v >= hi) return drop(at, p, "out of range");
        if (v != std::trunc(v)) return drop(at, p, "not a whole number");
        out = static_cast<T>(v);
        return true;
    }
    return drop(at, p, "not a number");
}

struct reader {
    const json& j;
    const place& at;
    read_problems* problems;
    template <class F>
    void operator()(const char* key, F& field) {
        auto it = j.find(key);
        if (it == j.end() || (it->is_null() && !is_unique<F>::value)) return;
        place here{&at, key, 0, at.depth + 1};
        read_value(*it, field, here, problems);
    }
};

struct writer {
    json& j;
    template <class F>
    void operator()(const char* key, const F& field);
};

/// Reads `j` into `out`; false (with `out` untouched) when the value cannot stand for a T.
template <class T>
bool read_value(const json& j, T& out, const place& at, read_problems* p) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return drop(at, p, "not true or false");
        out = j.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return read_integer(j, out, at, p);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return drop(at, p, "not a number");
        double v = j.get<double>();
        if (!std::isfinite(v) || std::abs(v) > static_cast<double>(std::numeric_limits<T>::max()))
            return drop(at, p, "out of range");
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return drop(at, p, "not a string");
        const auto& s = j.get_ref<const std::string&>();
        if (s.size() > max_string_bytes) return drop(at, p, "string too long");
        out = s;
        return true;
    } else if constexpr (is_vector<T>::value) {
        if (!j.is_array()) return drop(at, p, "not a list");
        if (at.depth >= max_depth) return drop(at, p, "nested too deeply");
        T items;
        items.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            typename T::value_type item{};
            place here{&at, nullptr, i, at.depth + 1};
            if (read_value(j[i], item, here, p)) items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    } else if constexpr (is_unique<T>::value) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        auto made = std::make_unique<typename T::element_type>();
        if (!read_value(j, *made, at, p)) return false;
        out = std::move(made);
        return true;
    } else {
        if (!j.is_object()) return drop(at, p, "not an object");
        if (at.depth >= max_depth) return drop(at, p, "nested too deeply");
        reader r{j, at, p};
        fields(r, out);
        return true;
    }
}

template <class T>
void write_value(json& j, const T& in) {
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isfinite(in)) j = in;
        else j = nullptr;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        j = in;
    } else if constexpr (is_vector<T>::value) {
        j = json::array();
        for (const auto& e : in) write_value(j.emplace_back(), e);
    } else if constexpr (is_unique<T>::value) {
        if (in) write_value(j, *in);
        else j = nullptr;
    } else {
        j = json::object();
        writer w{j};
        fields(w, const_cast<T&>(in));
    }
}

template <class F>
void writer::operator()(const char* key, const F& field) {
    write_value(j[key], field);
}
}  // namespace detail

/// Reads `j` into `out` as described above; drops are reported to `problems` when given.
/// Fields missing from `j` keep the value `out` already has.
template <class T>
void read(const json& j, T& out, read_problems* problems = nullptr) {
    detail::read_value(j, out, detail::place{}, problems);
}

template <class T>
void write(json& j, const T& in) {
    detail::write_value(j, in);
}

/// Parses `text` into a fresh T, logging each dropped value; nullopt and a log line (naming
/// `what`) when the text is not JSON.
template <class T>
std::optional<T> parse(std::string_view text, std::string_view what = "json") {
    json j = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        logf(what, ": not valid JSON, ignored");
        return std::nullopt;
    }
    std::optional<T> out(std::in_place);
    read_problems problems;
    read(j, *out, &problems);
    problems.log_all(what);
    return out;
}

/// JSON text for `value`; non-finite numbers are written as null and invalid UTF-8 as U+FFFD.
template <class T>
std::string dump(const T& value, int indent = -1) {
    json j;
    write(j, value);
    return j.dump(indent, ' ', false, json::error_handler_t::replace);
}

}  // namespace engine::json
