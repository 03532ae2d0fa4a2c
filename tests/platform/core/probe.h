#pragma once
// A component that writes every hook it receives to a shared journal as "object:hook",
// with optional actions to run inside each hook (to test re-entrant hooks).

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/world.h"

namespace core_test {

struct journal {
    std::vector<std::string> lines;
    void add(std::string line) { lines.push_back(std::move(line)); }
    void clear() { lines.clear(); }
    /// Lines that end in ":hook", in order.
    std::vector<std::string> of(std::string_view hook) const {
        std::vector<std::string> out;
        std::string suffix(1, ':');
        suffix += hook;
        for (auto& l : lines)
            if (l.size() >= suffix.size() && l.compare(l.size() - suffix.size(), suffix.size(), suffix) == 0)
                out.push_back(l);
        return out;
    }
    int count(std::string_view line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
    /// Position of the first `line`, or -1.
    int index(std::string_view line) const {
        auto it = std::find(lines.begin(), lines.end(), line);
        return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
    }
};

class probe : public engine::component {
public:
    using action = std::function<void(probe&)>;
    explicit probe(journal& j) : j_(j) {}

    int value = 0;  // an "editor" field set by builders or after instantiate
    int value_at_awake = -1, value_at_start = -1;
    action on_awake, on_enabled, on_start, on_fixed, on_update, on_late, on_disabled, on_destroyed;

    void awake() override { hook("awake", on_awake, &value_at_awake); }
    void on_enable() override { hook("enable", on_enabled); }
    void start() override { hook("start", on_start, &value_at_start); }
    void fixed_update() override { hook("fixed", on_fixed); }
    void update() override { hook("update", on_update); }
    void late_update() override { hook("late", on_late); }
    void on_disable() override { hook("disable", on_disabled); }
    void on_destroy() override { hook("destroy", on_destroyed); }
    void on_application_focus(bool f) override { j_.add(object().name() + (f ? ":focus" : ":blur")); }
    void on_application_pause(bool p) override { j_.add(object().name() + (p ? ":pause" : ":resume")); }

    journal& log() { return j_; }

private:
    void hook(const char* what, const action& act, int* seen = nullptr) {
        if (seen) *seen = value;
        j_.add(object().name() + ":" + what);
        if (act) act(*this);
    }
    journal& j_;
};

/// An object named `name` carrying one probe.
inline probe& add_probe(engine::world& w, journal& j, std::string name, engine::object* parent = nullptr) {
    return w.create_object(std::move(name), parent).add_component<probe>(j);
}

inline constexpr float kFrame = 1.0f / 30.0f;

}  // namespace core_test
