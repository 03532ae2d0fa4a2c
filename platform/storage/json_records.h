#pragma once
// JSON into typed records, with nlohmann-json. A record type lists its fields once:
//
//   struct Item { std::string name; int score = 0; };
//   template <class V> void fields(V& v, Item& r) { v("name", r.name); v("score", r.score); }
//
// Reading: missing keys and keys of the wrong type leave the field at its value-initialised
// default (0, "", empty list, null record); unknown keys are ignored; non-finite or out-of-range
// numbers become 0. Malformed text gives nullopt and a log line, never an exception.

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"

namespace engine::json {

using nlohmann::json;

template <class T>
void read(const json& j, T& out);
template <class T>
void write(json& j, const T& in);

namespace detail {
template <class T>
struct is_vector : std::false_type {};
template <class T>
struct is_vector<std::vector<T>> : std::true_type {};
template <class T>
struct is_unique : std::false_type {};
template <class T>
struct is_unique<std::unique_ptr<T>> : std::true_type {};

struct reader {
    const json& j;
    template <class F>
    void operator()(const char* key, F& field) {
        field = F{};
        if (!j.is_object()) return;
        auto it = j.find(key);
        if (it != j.end()) read(*it, field);
    }
};
struct writer {
    json& j;
    template <class F>
    void operator()(const char* key, const F& field) {
        write(j[key], field);
    }
};
}  // namespace detail

template <class T>
void read(const json& j, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        out = j.is_boolean() ? j.get<bool>() : false;
    } else if constexpr (std::is_integral_v<T>) {
        out = 0;
        if (j.is_number_integer()) {
            auto v = j.get<long long>();
            if (v >= (long long)std::numeric_limits<T>::min() && v <= (long long)std::numeric_limits<T>::max())
                out = static_cast<T>(v);
        } else if (j.is_number_float()) {
            double v = j.get<double>();
            if (std::isfinite(v) && v >= (double)std::numeric_limits<T>::min() && v <= (double)std::numeric_limits<T>::max())
                out = static_cast<T>(v);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        out = 0;
        if (j.is_number()) {
            double v = j.get<double>();
            if (std::isfinite(v) && std::abs(v) <= (double)std::numeric_limits<T>::max()) out = static_cast<T>(v);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = j.is_string() ? j.get<std::string>() : std::string{};
    } else if constexpr (detail::is_vector<T>::value) {
        out.clear();
        if (j.is_array())
            for (const auto& e : j) read(e, out.emplace_back());
    } else if constexpr (detail::is_unique<T>::value) {
        out.reset();
        if (j.is_object()) {
            out = std::make_unique<typename T::element_type>();
            read(j, *out);
        }
    } else {
        detail::reader r{j};
        fields(r, out);
    }
}

template <class T>
void write(json& j, const T& in) {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        j = in;
    } else if constexpr (detail::is_vector<T>::value) {
        j = json::array();
        for (const auto& e : in) write(j.emplace_back(), e);
    } else if constexpr (detail::is_unique<T>::value) {
        if (in) write(j, *in);
        else j = nullptr;
    } else {
        j = json::object();
        detail::writer w{j};
        fields(w, const_cast<T&>(in));
    }
}

/// Parses `text` into a T; nullopt and a log line (naming `what`) when it is not JSON.
template <class T>
std::optional<T> parse(std::string_view text, std::string_view what = "json") {
    json j = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        logf(what, ": not valid JSON, ignored");
        return std::nullopt;
    }
    T out{};
    read(j, out);
    return out;
}

template <class T>
std::string dump(const T& value, int indent = -1) {
    json j;
    write(j, value);
    return j.dump(indent, ' ', false, json::error_handler_t::replace);
}

}  // namespace engine::json
