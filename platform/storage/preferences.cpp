/*
 * Keeps typed values in a sorted map and mirrors them to a JSON file. Loading runs from the
 * constructor that takes a path: the text is read, numbers too big for the parser are rewritten,
 * and entries that pass the checks go into the map. Setters go through store(), which marks the
 * map dirty when something really changed; save() writes the whole map out and clears the mark
 * once the write succeeds. Since end_frame calls save(), a failed write is tried again a frame
 * later. A file that cannot be used is renamed out of the way.
 */
#include "platform/storage/preferences.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/printable.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Larger files are not preferences this game wrote.
constexpr std::size_t max_file_bytes = 64 << 20;
// Dropped values are logged one line each up to this many, then counted.
constexpr int max_logged_drops = 10;

std::string key_text(std::string_view key) { return "'" + detail::printable(key, 80) + "'"; }
std::string file_text(const fs::path& p) { return "'" + detail::printable(p.native(), 400) + "'"; }

// The value a JSON entry stands for, or the reason it cannot be kept.
std::variant<preferences::value, const char*> from_json(const json& j) {
    // Unsigned is tested first because is_number_integer() is true for unsigned values too. Read
    // as int64, 18446744073709551615 would turn into -1 and pass the range check below; here it is
    // refused.
    if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return "integer out of range";
        return preferences::value{static_cast<int>(v)};
    }
    if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return "integer out of range";
        return preferences::value{static_cast<int>(v)};
    }
    if (j.is_number_float()) {
        double v = j.get<double>();
        // Compared as a double before the cast, because converting a double beyond float's range
        // to float is undefined. 1e308 is finite and is refused by the second test.
        if (!std::isfinite(v) || std::abs(v) > std::numeric_limits<float>::max()) return "number out of range";
        return preferences::value{static_cast<float>(v)};
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s.size() > preferences::max_string_bytes) return "string too long";
        return preferences::value{s};
    }
    return "not an int, float or string";
}

// Length of the JSON number at the start of `s` (-?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?),
// or 0 when none starts there.
std::size_t json_number_length(std::string_view s) {
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t from = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return i - from;
    };
    if (i < s.size() && s[i] == '-') ++i;
    // A leading 0 ends the integer part, as in JSON: for 012 the length is 1.
    if (i < s.size() && s[i] == '0') ++i;
    else if (digits() == 0) return 0;
    if (i < s.size() && s[i] == '.') {
        ++i;
        if (digits() == 0) return 0;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (digits() == 0) return 0;
    }
    return i;
}

// True when the JSON number `n` is beyond a double's range (rather than too close to 0, which
// reads as 0): its decimal exponent, from the digits and the exponent part, is positive.
bool overflows_double(std::string_view n) {
    double v = 0;
    // from_chars gives the same error for 1e400 and 1e-400, so the rest of the function works out
    // which of the two it was.
    if (std::from_chars(n.data(), n.data() + n.size(), v).ec != std::errc::result_out_of_range) return false;
    long exponent = 0;
    const std::size_t e = n.find_first_of("eE");
    if (e != std::string_view::npos) {
        std::string_view x = n.substr(e + 1);
        // from_chars does not accept a leading plus sign.
        if (!x.empty() && x.front() == '+') x.remove_prefix(1);
        const auto [end, ec] = std::from_chars(x.data(), x.data() + x.size(), exponent);
        // The exponent itself does not fit a long, so its sign alone settles the answer.
        if (ec == std::errc::result_out_of_range) return x.front() != '-';
    }
    std::string_view mantissa = n.substr(0, e);
    if (mantissa.front() == '-') mantissa.remove_prefix(1);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return false;  // all zeros
    // Position of the first nonzero digit relative to the point: 123.4 gives 3, 0.001 gives -2. So
    // 1e400 sums to 400 + 1 and overflows, while 1e-400 sums to -399 and does not.
    const long magnitude = first < point ? static_cast<long>(point - first) : -static_cast<long>(first - point - 1);
    return exponent + magnitude > 0;
}

// The JSON parser refuses a whole document for one number beyond a double's range. Each such
// number (outside strings) is written as 1e308 with its sign instead: still well beyond a float,
// so from_json drops that value alone, as it drops every other number out of range.
void tame_overflowing_numbers(std::string& text) {
    std::string out;
    bool changed = false;
    std::size_t copied = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '"') {  // skip the string, escapes included
            // A backslash skips the character after it, so an escaped quote does not end the
            // string.
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
            ++i;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) {
            ++i;
            continue;
        }
        const std::size_t n = json_number_length(std::string_view(text).substr(i));
        if (n == 0) {
            ++i;
            continue;
        }
        if (overflows_double(std::string_view(text).substr(i, n))) {
            // `copied` is the end of the input already dealt with in `out`; the text between it
            // and this number goes over unchanged. {"a":-1e999} becomes {"a":-1e308}.
            out.append(text, copied, i - copied);
            out += c == '-' ? "-1e308" : "1e308";
            copied = i + n;
            changed = true;
        }
        i += n;
    }
    if (!changed) return;
    out.append(text, copied, text.npos);
    text = std::move(out);
}

// Moves `from` to `to` unless `to` exists. Where the file system cannot refuse to replace
// (EINVAL from renameat2), an existence check stands in.
bool rename_no_replace(const fs::path& from, const fs::path& to, int& err) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    err = errno;
    if (err != EINVAL && err != ENOSYS) return false;
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link at `to` also counts as existing.
    if (fs::exists(fs::symlink_status(to, ec))) {
        err = EEXIST;
        return false;
    }
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    err = errno;
    return false;
}

}  // namespace

preferences::preferences() = default;

preferences::preferences(fs::path file) : file_(std::move(file)) { load(); }

preferences::~preferences() {
    // Building a log line in save() happens outside its own try block and may throw; an exception
    // leaving a destructor would end the program.
    try {
        if (dirty_) save();
    } catch (...) {
    }
}

// ---------------------------------------------------------------- reading and writing values

int preferences::get_int(std::string_view key) const {
    // std::less<> lets the map compare a string_view with its keys directly, without building a
    // temporary string.
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : 0;
}

float preferences::get_float(std::string_view key) const { return get_float(key, 0.0f); }

float preferences::get_float(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string preferences::get_string(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string{};
}

void preferences::store(std::string_view key, value v) {
    if (key.size() > max_key_bytes) {
        logf("preferences: key ", key_text(key), " is longer than ", max_key_bytes, " bytes, not stored");
        return;
    }
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(v));
    } else {
        // Variants holding different types compare unequal, so going from int 1 to float 1.0
        // counts as a change. An equal value leaves dirty_ as it was and spares a file write.
        if (it->second == v) return;
        it->second = std::move(v);
    }
    dirty_ = true;
}

void preferences::set_int(std::string_view key, int v) { store(key, v); }

void preferences::set_float(std::string_view key, float v) {
    // JSON has no infinity or NaN: the library would write null, which from_json drops on the next
    // load.
    if (!std::isfinite(v)) {
        logf("preferences: ", key_text(key), " set to a non-finite number, not stored");
        return;
    }
    store(key, v);
}

void preferences::set_string(std::string_view key, std::string v) {
    if (v.size() > max_string_bytes) {
        logf("preferences: ", key_text(key), " set to a string over ", max_string_bytes, " bytes, not stored");
        return;
    }
    store(key, std::move(v));
}

bool preferences::has_key(std::string_view key) const { return values_.find(key) != values_.end(); }

void preferences::delete_key(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void preferences::delete_all() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

// ---------------------------------------------------------------- the file

void preferences::load() {
    if (file_.empty()) return;
    // Comes before the check for a missing file, so it runs even when there is nothing to load.
    remove_stale_temporaries(file_);
    std::error_code ec;
    // Looks at the link itself, so a dangling link is not taken for a first run. Other errors also
    // fall through to the read below.
    auto status = fs::symlink_status(file_, ec);
    if (status.type() == fs::file_type::not_found) return;  // a first run

    std::string why;
    auto text = read_text_file(file_, max_file_bytes, &why);
    if (!text) return set_aside("cannot be read (" + why + ")");
    // Must come before the parse, which would otherwise discard every value because of one huge
    // number.
    tame_overflowing_numbers(*text);
    json doc = json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return set_aside("is not valid JSON");
    if (!doc.is_object()) return set_aside("does not hold a JSON object");

    int dropped = 0;
    for (const auto& [key, j] : doc.items()) {
        auto v = from_json(j);
        const char* problem = std::holds_alternative<const char*>(v) ? std::get<const char*>(v) : nullptr;
        if (!problem && key.size() > max_key_bytes) problem = "key too long";
        if (!problem) {
            // Goes into the map directly and not through store(), so loading leaves dirty_ false
            // and does not cause a write. Dropped entries therefore stay in the file until the
            // next real change is saved.
            values_.emplace(key, std::move(std::get<value>(v)));
            continue;
        }
        // With 13 bad entries, ten get their own line and the summary below reports 3 more.
        if (++dropped <= max_logged_drops)
            logf("preferences: dropped ", key_text(key), " from ", file_text(file_), ": ", problem);
    }
    if (dropped > max_logged_drops)
        logf("preferences: dropped ", dropped - max_logged_drops, " more values from ", file_text(file_));
}

void preferences::set_aside(const std::string& reason) {
    values_.clear();
    int err = 0;
    // Takes the first free number: with .corrupt-1 and .corrupt-2 present, the file becomes
    // .corrupt-3.
    for (int n = 1; n <= 1000; ++n) {
        fs::path aside = file_;
        aside += ".corrupt-" + std::to_string(n);
        if (rename_no_replace(file_, aside, err)) {
            // A crash right after must not bring the bad file back under its own name.
            if (std::string why; !sync_folder(file_.has_parent_path() ? file_.parent_path() : fs::path("."), why))
                logf("preferences: ", why);
            logf("preferences: ", file_text(file_), " ", reason, "; set aside as ", file_text(aside),
                 ", starting with empty preferences");
            return;
        }
        // These two errors mean the name is taken, so the next number is tried. Another error,
        // such as a missing permission, would most likely repeat for each name, so the loop stops.
        if (err != EEXIST && err != ENOTEMPTY) break;
    }
    logf("preferences: ", file_text(file_), " ", reason, "; could not set it aside (", std::strerror(err),
         "), starting with empty preferences");
}

bool preferences::save() {
    if (!dirty_) return true;
    // A memory-only store has nowhere to write; clearing the mark makes dirty() read false again.
    if (file_.empty()) {
        dirty_ = false;
        return true;
    }
    std::string error;
    bool ok = false;
    try {
        json doc = json::object();
        // Each alternative is stored as its own JSON type. A float 2.0 is written as 2.0, not 2,
        // so it loads as a float again. The init capture gives the lambda a plain name for the
        // structured binding.
        for (const auto& [key, v] : values_) std::visit([&, &k = key](const auto& x) { doc[k] = x; }, v);
        // With the default handler, dump throws on invalid UTF-8, and one such string would make
        // every save fail.
        std::string text = doc.dump(1, '\t', false, json::error_handler_t::replace);
        text += '\n';
        ok = write_text_file_atomic(file_, text, &error);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!ok) {
        // dirty_ stays set here, which is what makes the next end_frame try again. failing_ keeps
        // a lasting failure from logging a line every frame.
        if (!failing_) logf("preferences: cannot save (", error, "); will try again at the next frame end");
        failing_ = true;
        return false;
    }
    if (failing_) logf("preferences: saved ", file_text(file_), " after earlier failures");
    failing_ = false;
    dirty_ = false;
    return true;
}

// ---------------------------------------------------------------- the world's store

preferences& preferences::of(world& w) {
    if (auto* p = w.service<preferences>()) return *p;
    auto& p = w.emplace_service<preferences>();
    // Without this registration end_frame would not run for the store.
    w.add_system(p);
    return p;
}

preferences& preferences::attach(world& w, fs::path file) {
    if (auto* old = w.service<preferences>()) {
        // Saved before the new store is built, since its constructor reads `file`: when both use
        // the same path, it sees these changes.
        old->save();
        w.remove_system(*old);
    }
    auto& p = w.emplace_service<preferences>(std::move(file));
    w.add_system(p);
    return p;
}

}  // namespace engine
