/*
 * Builds an animator's state machine by appending to plain lists, and finds states and parameters
 * by name with a scan from the front.
 */
#include "platform/anim/animator_controller.h"

namespace engine {

animator_controller& animator_controller::add_parameter(std::string name, parameter_type type, float default_value) {
    parameters.push_back({std::move(name), type, default_value});
    return *this;
}

// The reference points into the `states` vector, so a later add_state may move the state: finish
// setting it up before adding another.
animator_state& animator_controller::add_state(std::string name, clip_ptr clip, float speed) {
    animator_state s;
    s.name = std::move(name);
    s.clip = std::move(clip);
    s.speed = speed;
    states.push_back(std::move(s));
    return states.back();
}

// Names are stored unchecked, so a transition may be added before its states. The returned
// reference may dangle after the next transition is added, any-state ones included.
animator_transition& animator_controller::add_transition(std::string from, std::string to,
                                                         std::vector<transition_condition> conditions) {
    animator_transition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.conditions = std::move(conditions);
    transitions.push_back(std::move(t));
    return transitions.back();
}

animator_transition& animator_controller::add_any_state_transition(std::string to,
                                                                   std::vector<transition_condition> conditions) {
    return add_transition(std::string(any_state), std::move(to), std::move(conditions));
}

// When two states share a name the first one added is found; the later one can't be reached by
// name.
int animator_controller::find_state(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

const animator_parameter* animator_controller::find_parameter(std::string_view name) const {
    for (const auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

}  // namespace engine
