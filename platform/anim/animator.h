#pragma once
// An animator's parameters: triggers (latched until a transition consumes them), bools, floats
// and integers, with a playback speed. State machines, clips and events build on this.

#include <map>
#include <string>
#include <string_view>

#include "platform/core/world.h"

namespace engine {

class animator : public component {
public:
    void set_trigger(std::string_view name) { triggers_[std::string(name)] = true; }
    void reset_trigger(std::string_view name) { triggers_[std::string(name)] = false; }
    /// True while the trigger is latched.
    bool trigger_set(std::string_view name) const { return find(triggers_, name, false); }
    /// Clears a latched trigger and says whether it was set (what a transition does).
    bool consume_trigger(std::string_view name) {
        auto it = triggers_.find(name);
        if (it == triggers_.end() || !it->second) return false;
        it->second = false;
        return true;
    }

    void set_bool(std::string_view name, bool v) { bools_[std::string(name)] = v; }
    bool get_bool(std::string_view name) const { return find(bools_, name, false); }
    void set_float(std::string_view name, float v) { floats_[std::string(name)] = v; }
    float get_float(std::string_view name) const { return find(floats_, name, 0.0f); }
    void set_integer(std::string_view name, int v) { ints_[std::string(name)] = v; }
    int get_integer(std::string_view name) const { return find(ints_, name, 0); }

    float speed = 1.0f;

private:
    template <class M, class V>
    static V find(const M& m, std::string_view k, V fallback) {
        auto it = m.find(k);
        return it == m.end() ? fallback : it->second;
    }
    std::map<std::string, bool, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, int, std::less<>> ints_;
};

}  // namespace engine
