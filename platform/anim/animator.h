#pragma once
// An animator: parameters (triggers latched until a transition consumes them, bools, floats and
// integers) and, once it has a controller, the state machine that plays clips onto the
// object's children.
//
// Without a controller it only keeps parameters (a fader that others read). Setting a parameter
// the controller does not declare still stores it. With a controller, once a frame in
// late_update (so values set in update are seen the same frame):
//   1. the first frame (and the first after being switched on again) enters the default state;
//   2. the playing states advance by the frame time (scaled, or real time in unscaled mode) times
//      `speed` times the state's speed; a running cross-fade advances and may finish;
//   3. one transition may fire (see animator_controller.h);
//   4. the clips are sampled onto the children (blended while cross-fading), float parameters
//      that clip curves drive are written (clips without the curve count 0 in a blend);
//   5. the events the playing clips passed this frame go to the object's animation_events table.
// A frame whose clock delta is 0 (time scale 0 in normal mode) advances nothing and fires no
// transition. Parameters are kept when switched off; the state starts over.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_events.h"
#include "platform/anim/animator_controller.h"
#include "platform/anim/pose_binding.h"
#include "platform/core/world.h"

namespace engine {

struct animator_clip_info {
    std::string clip_name;
    float weight = 1;
};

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

    /// Multiplies every state's playback and the cross-fades; not a finite number counts as 0.
    float speed = 1.0f;
    animation_update_mode update_mode = animation_update_mode::normal;

    /// Replaces the state machine: what the old one moved returns to its rest pose, declared
    /// parameters not yet stored get their defaults, and the default state starts next frame.
    /// Transitions naming unknown states are dropped with a log line.
    void set_controller(controller_ptr c);
    const controller_ptr& controller() const { return controller_; }
    bool has_state(std::string_view name) const;

    /// Switches to a state at once (cancelling a cross-fade), at `normalized_time` of it.
    /// Without a controller, or for an unknown state, logs a line and returns false.
    bool play(std::string_view state, float normalized_time = 0);
    /// Cross-fades to a state over `duration` seconds; same failures as play.
    bool cross_fade(std::string_view state, float duration, float normalized_time = 0);

    /// The state playing (the source while cross-fading), or "" before the first frame.
    std::string_view current_state_name() const;
    /// The destination of a running cross-fade, or "".
    std::string_view next_state_name() const;
    bool is_in_transition() const { return fading_; }
    /// Seconds of playback since the current state was entered (its speed applied).
    float playback_time() const { return static_cast<float>(current_.time); }
    /// Playback time over the current clip's length: 0.5 halfway through, 2.5 halfway through a
    /// loop's third pass.
    float normalized_time() const;
    /// The clips playing on the base layer: the current state's, then during a cross-fade the
    /// destination's, with their blend weights. States without a clip add nothing.
    std::vector<animator_clip_info> current_clips() const;
    std::vector<std::string> current_clip_names() const;
    /// The first of current_clips(), or "".
    std::string current_clip_name() const;

    /// Puts the animated children back to their rest pose and binds the clips' paths anew on
    /// the next frame (after the hierarchy under the animator changed).
    void rebind();

    void late_update() override;
    void on_disable() override;

private:
    struct playing {
        int state = -1;
        double time = 0;        // seconds, unwrapped
        double prev_time = 0;   // before this frame's step
        bool fresh = true;      // the next step includes its start time (events)
        bool stepped_from_start = false;
        double exit_checked = 0;     // normalized time up to which exit times were looked at
        bool exit_from_start = true;  // an exit time exactly at exit_checked still counts
    };
    // A condition with the parameter it reads, found once it exists (the parameter maps only
    // ever grow, so their entries stay where they are).
    struct compiled_condition {
        const transition_condition* data = nullptr;
        mutable const void* value = nullptr;
    };
    struct compiled_transition {
        int to = -1;
        const animator_transition* data = nullptr;
        std::vector<compiled_condition> conditions;
    };

    template <class M, class V>
    static V find(const M& m, std::string_view k, V fallback) {
        auto it = m.find(k);
        return it == m.end() ? fallback : it->second;
    }
    void compile();
    void enter(playing& p, int state, float normalized_offset);
    float state_speed(int state) const;
    float pass_length(int state) const;
    const clip_ptr& clip_of(int state) const;
    void advance(playing& p, float dt, std::vector<animation_event>& events);
    void try_transitions();
    bool conditions_hold(const compiled_transition& t) const;
    template <class M, class V>
    static V read(const M& m, const compiled_condition& c, V fallback);
    bool exit_time_reached(const animator_transition& t, const playing& p) const;
    void fire(const compiled_transition& t);
    void start_fade(int state, float duration, float normalized_offset);
    void write_pose();
    const playing& active() const { return fading_ ? next_ : current_; }

    std::map<std::string, bool, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, int, std::less<>> ints_;

    controller_ptr controller_;
    std::vector<compiled_transition> any_state_;
    std::vector<std::vector<compiled_transition>> from_state_;
    int default_state_ = 0;
    playing current_, next_;
    bool fading_ = false;
    float fade_elapsed_ = 0, fade_duration_ = 0;
    pose_binding pose_;
    bool bound_ = false;
    unreceived_names unreceived_;
    std::vector<clip_sample> samples_;
};

}  // namespace engine
