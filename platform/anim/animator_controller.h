#pragma once
// An animator's state machine as data: declared parameters, states that play clips, and the
// transitions between them. Built once, shared read-only by the animators that use it.
//
// Transitions are tried each frame in this order: the any-state ones, then those leaving the
// current state, each list in the order added; the first whose conditions all hold (and whose
// exit time has come) fires, and the triggers it tests are consumed. While a cross-fade runs only
// any-state transitions are tried (they interrupt it); an any-state transition never re-enters
// the state already playing unless `can_transition_to_self`. A transition with neither
// conditions nor exit time would fire every frame: the animator refuses it with a log line, as
// it does transitions naming unknown states.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"

namespace engine {

enum class parameter_type { trigger, boolean, floating, integer };

struct animator_parameter {
    std::string name;
    parameter_type type = parameter_type::floating;
    /// Initial value; read as a bool (non-zero), a float or an integer (rounded) by type.
    float default_value = 0;
};

struct animator_state {
    std::string name;
    /// May be empty: the state then holds the rest pose and lasts 1 s for exit times.
    clip_ptr clip;
    float speed = 1;
    /// A float parameter multiplying `speed`; empty for none.
    std::string speed_parameter;
};

enum class condition_mode {
    trigger,      // the trigger is set (consumed when the transition fires)
    if_true,      // bool
    if_false,     // bool
    greater,      // float > threshold
    less,         // float < threshold
    int_equals,   // integer == threshold
    int_not_equal,
    int_greater,
    int_less,
};

struct transition_condition {
    condition_mode mode = condition_mode::trigger;
    std::string parameter;
    float threshold = 0;
};

inline transition_condition when_trigger(std::string p) { return {condition_mode::trigger, std::move(p), 0}; }
inline transition_condition when_true(std::string p) { return {condition_mode::if_true, std::move(p), 0}; }
inline transition_condition when_false(std::string p) { return {condition_mode::if_false, std::move(p), 0}; }
inline transition_condition when_greater(std::string p, float v) { return {condition_mode::greater, std::move(p), v}; }
inline transition_condition when_less(std::string p, float v) { return {condition_mode::less, std::move(p), v}; }
inline transition_condition when_int(condition_mode m, std::string p, int v) {
    return {m, std::move(p), static_cast<float>(v)};
}

struct animator_transition {
    /// A state name, or animator_controller::any_state.
    std::string from;
    std::string to;
    std::vector<transition_condition> conditions;
    bool has_exit_time = false;
    /// Normalized time of the source state. Below 1 it comes round once per pass (0.9 of each
    /// loop); from 1 on it is reached once and stays reached.
    float exit_time = 1;
    /// Cross-fade length in seconds of animator time; 0 switches at once.
    float duration = 0.25f;
    /// Normalized time at which the destination starts.
    float offset = 0;
    bool can_transition_to_self = false;
};

class animator_controller {
public:
    static constexpr std::string_view any_state = "Any State";

    std::vector<animator_parameter> parameters;
    std::vector<animator_state> states;
    std::vector<animator_transition> transitions;
    /// Entered on the animator's first frame; empty means the first state.
    std::string default_state;

    animator_controller& add_parameter(std::string name, parameter_type type, float default_value = 0);
    animator_state& add_state(std::string name, clip_ptr clip, float speed = 1);
    animator_transition& add_transition(std::string from, std::string to,
                                        std::vector<transition_condition> conditions = {});
    animator_transition& add_any_state_transition(std::string to, std::vector<transition_condition> conditions = {});

    /// Index of the state, or -1.
    int find_state(std::string_view name) const;
    const animator_parameter* find_parameter(std::string_view name) const;
};

using controller_ptr = std::shared_ptr<const animator_controller>;

}  // namespace engine
