/*
 * Plays a controller's states on an object: late_update advances the clock, tries transitions,
 * writes the blended pose and curve-driven parameters, then sends the events it passed. Playback
 * lives in current_ and, during a fade, next_, which takes over as current_ when the fade ends.
 * compile() turns state names into indices beforehand, so the per-frame code works on checked
 * numbers. State times are unwrapped seconds, and dividing by pass_length gives the number of
 * passes played.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/event_window.h"

namespace engine {
namespace {
float finite_or(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
}  // namespace

void animator::set_controller(controller_ptr c) {
    pose_.reset();
    bound_ = false;
    controller_ = std::move(c);
    current_ = playing{};
    next_ = playing{};
    fading_ = false;
    compile();
    if (!controller_) return;
    for (const auto& p : controller_->parameters) {
        switch (p.type) {
            case parameter_type::trigger:
                triggers_.try_emplace(p.name, p.default_value != 0);
                break;
            case parameter_type::boolean:
                bools_.try_emplace(p.name, p.default_value != 0);
                break;
            case parameter_type::floating:
                floats_.try_emplace(p.name, finite_or(p.default_value, 0));
                break;
            case parameter_type::integer:
                ints_.try_emplace(p.name, static_cast<int>(std::lround(finite_or(p.default_value, 0))));
                break;
        }
    }
}

// The compiled lists hold addresses inside the controller's transitions, so they have to be
// rebuilt whenever controller_ changes.
void animator::compile() {
    any_state_.clear();
    from_state_.clear();
    default_state_ = 0;
    if (!controller_) return;
    const auto& ctl = *controller_;
    const std::string& who = object().name();
    from_state_.resize(ctl.states.size());
    // A lookup that yields another index means the name is shared: with Idle, Run, Idle, the name
    // of state 2 leads to state 0.
    for (std::size_t i = 0; i < ctl.states.size(); ++i)
        if (ctl.find_state(ctl.states[i].name) != static_cast<int>(i))
            logf("animator on '", who, "': a second state named '", ctl.states[i].name, "' is unreachable by name");
    for (const auto& t : ctl.transitions) {
        const int to = ctl.find_state(t.to);
        const bool any = t.from == animator_controller::any_state;
        const int from = any ? -1 : ctl.find_state(t.from);
        if (to < 0 || (!any && from < 0)) {
            logf("animator on '", who, "': transition '", t.from, "' -> '", t.to, "' names an unknown state, ignored");
            continue;
        }
        // With neither, both checks in try_transitions would pass at once and the transition would
        // fire on the first attempt.
        if (t.conditions.empty() && !t.has_exit_time) {
            logf("animator on '", who, "': transition '", t.from, "' -> '", t.to,
                 "' has neither conditions nor an exit time, ignored");
            continue;
        }
        compiled_transition c{to, &t, {}};
        // The null value pointer is filled in by read() once the parameter exists.
        for (const auto& cond : t.conditions) c.conditions.push_back({&cond, nullptr});
        if (any)
            any_state_.push_back(c);
        else
            from_state_[static_cast<std::size_t>(from)].push_back(c);
    }
    if (!ctl.default_state.empty()) {
        const int d = ctl.find_state(ctl.default_state);
        if (d < 0)
            logf("animator on '", who, "': default state '", ctl.default_state, "' is unknown, using the first state");
        // An unknown default gives -1, which is raised to 0, the first state.
        default_state_ = std::max(d, 0);
    }
    if (ctl.states.empty()) logf("animator on '", who, "': the controller has no states");
}

bool animator::has_state(std::string_view name) const { return controller_ && controller_->find_state(name) >= 0; }

// Returns a reference, so an invalid index needs a lasting empty pointer to refer to.
const clip_ptr& animator::clip_of(int state) const {
    static const clip_ptr none;
    if (!controller_ || state < 0 || state >= static_cast<int>(controller_->states.size())) return none;
    return controller_->states[static_cast<std::size_t>(state)].clip;
}

float animator::pass_length(int state) const {
    const clip_ptr& c = clip_of(state);
    return c ? c->pass_length() : 1.0f;
}

// The parameter scales the state's own speed: speed 2 with a parameter of 0.5 plays at 1. A value
// that is not finite counts as 0 and holds the state still.
float animator::state_speed(int state) const {
    if (!controller_ || state < 0) return 0;
    const animator_state& s = controller_->states[static_cast<std::size_t>(state)];
    float v = finite_or(s.speed, 0);
    if (!s.speed_parameter.empty()) v *= finite_or(get_float(s.speed_parameter), 0);
    return v;
}

// The offset is in passes, not seconds: 0.25 in a 2-second clip starts at 0.5 s. exit_checked
// starts at the same point, so exit times before the offset are not taken as passed.
void animator::enter(playing& p, int state, float normalized_offset) {
    p = playing{};
    p.state = state;
    p.time = static_cast<double>(finite_or(normalized_offset, 0)) * pass_length(state);
    p.prev_time = p.time;
    p.exit_checked = p.time / pass_length(state);
}

bool animator::play(std::string_view state, float normalized_time) {
    const int s = controller_ ? controller_->find_state(state) : -1;
    if (s < 0) {
        logf("animator on '", object().name(), "': cannot play '", state,
             controller_ ? "': no such state" : "': no controller");
        return false;
    }
    enter(current_, s, normalized_time);
    fading_ = false;
    return true;
}

bool animator::cross_fade(std::string_view state, float duration, float normalized_time) {
    const int s = controller_ ? controller_->find_state(state) : -1;
    if (s < 0) {
        logf("animator on '", object().name(), "': cannot cross-fade to '", state,
             controller_ ? "': no such state" : "': no controller");
        return false;
    }
    // Before the first update nothing is playing yet, so the default state becomes the one to fade
    // from.
    if (current_.state < 0) enter(current_, default_state_, 0);
    start_fade(s, duration, normalized_time);
    return true;
}

void animator::start_fade(int state, float duration, float normalized_offset) {
    duration = finite_or(duration, 0);
    // A fade without length is an immediate switch. This also ensures that fade_duration_ is above
    // 0 whenever fading_ is set, as the weight calculations divide by it.
    if (duration <= 0) {
        enter(current_, state, normalized_offset);
        fading_ = false;
        return;
    }
    if (fading_) current_ = next_;  // an interrupted fade goes on from where it was heading
    enter(next_, state, normalized_offset);
    fading_ = true;
    fade_elapsed_ = 0;
    fade_duration_ = duration;
}

std::string_view animator::current_state_name() const {
    if (!controller_ || current_.state < 0) return {};
    return controller_->states[static_cast<std::size_t>(current_.state)].name;
}

std::string_view animator::next_state_name() const {
    if (!controller_ || !fading_) return {};
    return controller_->states[static_cast<std::size_t>(next_.state)].name;
}

// Not wrapped: 2.5 means halfway through the third pass.
float animator::normalized_time() const {
    if (current_.state < 0) return 0;
    return static_cast<float>(current_.time / pass_length(current_.state));
}

// The weights add up to 1 when both states have a clip; a state without one is left out and its
// share is not redistributed.
std::vector<animator_clip_info> animator::current_clips() const {
    std::vector<animator_clip_info> out;
    if (current_.state < 0) return out;
    const float w = fading_ ? clamp01(fade_elapsed_ / fade_duration_) : 0.0f;
    if (const clip_ptr& c = clip_of(current_.state)) out.push_back({c->name, 1 - w});
    if (fading_)
        if (const clip_ptr& c = clip_of(next_.state)) out.push_back({c->name, w});
    return out;
}

std::vector<std::string> animator::current_clip_names() const {
    std::vector<std::string> out;
    for (auto& c : current_clips()) out.push_back(std::move(c.clip_name));
    return out;
}

std::string animator::current_clip_name() const {
    auto clips = current_clips();
    return clips.empty() ? std::string() : std::move(clips.front().clip_name);
}

// Makes the next late_update bind the clips to the object again; playback position and parameters
// stay as they are.
void animator::rebind() {
    pose_.reset();
    bound_ = false;
}

// Forgets the playback position, so the animator starts again from the default state once it
// updates. Parameters are not reset.
void animator::on_disable() {
    current_ = playing{};
    next_ = playing{};
    fading_ = false;
}

void animator::advance(playing& p, float dt, std::vector<animation_event>& events) {
    p.prev_time = p.time;
    p.time += static_cast<double>(dt) * state_speed(p.state);
    // Copied before it is cleared, so stepped_from_start can hold only for the first step after
    // enter().
    p.stepped_from_start = p.fresh;
    p.fresh = false;
    if (const clip_ptr& c = clip_of(p.state))
        collect_passed_events(c->events(), c->length(), c->loop, p.prev_time, p.time, p.stepped_from_start, events);
}

template <class M, class V>
V animator::read(const M& m, const compiled_condition& c, V fallback) {
    // The value's address is cached after the first hit, which relies on parameter entries staying
    // in place while the controller is in use. A miss is not cached, so a parameter added later is
    // still found. V must be the map's exact value type, because the cast goes through a void
    // pointer.
    if (!c.value) {
        auto it = m.find(c.data->parameter);
        if (it == m.end()) return fallback;
        c.value = &it->second;
    }
    return *static_cast<const V*>(c.value);
}

bool animator::conditions_hold(const compiled_transition& t) const {
    for (const auto& cc : t.conditions) {
        const transition_condition& c = *cc.data;
        // Integer modes compare with the rounded threshold, so 1.5 acts as 2; the float modes use
        // it as given.
        const int threshold = static_cast<int>(std::lround(finite_or(c.threshold, 0)));
        bool ok = false;
        switch (c.mode) {
            // Only read here. The trigger is consumed in fire(), so one that waits for an exit
            // time stays set until then.
            case condition_mode::trigger: ok = read(triggers_, cc, false); break;
            case condition_mode::if_true: ok = read(bools_, cc, false); break;
            case condition_mode::if_false: ok = !read(bools_, cc, false); break;
            case condition_mode::greater: ok = read(floats_, cc, 0.0f) > c.threshold; break;
            case condition_mode::less: ok = read(floats_, cc, 0.0f) < c.threshold; break;
            case condition_mode::int_equals: ok = read(ints_, cc, 0) == threshold; break;
            case condition_mode::int_not_equal: ok = read(ints_, cc, 0) != threshold; break;
            case condition_mode::int_greater: ok = read(ints_, cc, 0) > threshold; break;
            case condition_mode::int_less: ok = read(ints_, cc, 0) < threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

bool animator::exit_time_reached(const animator_transition& t, const playing& p) const {
    if (!t.has_exit_time) return true;
    const double now = p.time / pass_length(p.state);
    const double e = std::max(0.0f, finite_or(t.exit_time, 1));
    // From 1 upwards the exit time is a count of passes since the state's start: 2.5 waits for two
    // and a half passes and then stays reached. Below 1 it comes round again in every pass.
    if (e >= 1) return now >= e;
    // The first k + e not yet looked at.
    const double from = p.exit_checked;
    // For e = 0.75 and from = 0.5 this gives 0 + 0.75; for from = 0.9 it gives 1 + 0.75, the next
    // pass. The transition is due once the current time reaches that point.
    double next = std::ceil(from - e) + e;
    // Rounding can leave the sum just below `from`, a point that has already been looked at.
    if (next < from) next += 1;
    // A point exactly at `from` was covered by the previous check, so it counts again only if
    // nothing has been checked since the start.
    if (next == from && !p.exit_from_start) next += 1;
    return next <= now;
}

// Clears the triggers this transition used and leaves others set.
void animator::fire(const compiled_transition& t) {
    for (const auto& c : t.data->conditions)
        if (c.mode == condition_mode::trigger) consume_trigger(c.parameter);
    start_fade(t.to, t.data->duration, t.data->offset);
}

// Fires at most one transition per call. Any-state transitions go first and, within a list, the
// controller's order decides.
void animator::try_transitions() {
    const int active_state = active().state;
    for (const auto& t : any_state_) {
        if (t.to == active_state && !t.data->can_transition_to_self) continue;
        if (conditions_hold(t) && exit_time_reached(*t.data, active())) {
            fire(t);
            return;
        }
    }
    // A state's own transitions wait until the fade is over; any-state ones above can interrupt
    // it.
    if (fading_) return;
    for (const auto& t : from_state_[static_cast<std::size_t>(current_.state)]) {
        if (conditions_hold(t) && exit_time_reached(*t.data, current_)) {
            fire(t);
            return;
        }
    }
    // Moves the exit window on only after a full check without a hit. It stays put during a fade,
    // so an exit time of 0.75 passed while fading in is still found when the fade ends at 0.9.
    current_.exit_checked = current_.time / pass_length(current_.state);
    current_.exit_from_start = false;
}

void animator::write_pose() {
    samples_.clear();
    const float w = fading_ ? clamp01(fade_elapsed_ / fade_duration_) : 0.0f;
    const clip_ptr& c0 = clip_of(current_.state);
    samples_.push_back({c0, c0 ? c0->clip_time(current_.time) : 0.0f, 1 - w});
    if (fading_) {
        const clip_ptr& c1 = clip_of(next_.state);
        samples_.push_back({c1, c1 ? c1->clip_time(next_.time) : 0.0f, w});
    }
    pose_.apply(object(), samples_);

    // Curve-driven parameters: the weighted sum over the clips that have the curve.
    std::vector<std::pair<const std::string*, float>> values;
    // A curve found in one clip alone fades with that clip: value 1 at weight 0.25 gives 0.25. If
    // the other clip has 0.5 at weight 0.75, the sum is 0.625.
    for (const auto& s : samples_) {
        if (!s.clip) continue;
        const float wrap = s.clip->loop ? s.clip->length() : 0.0f;
        for (const auto& pc : s.clip->parameter_curves()) {
            const float v = pc.curve.evaluate(s.time, wrap) * s.weight;
            auto it = std::find_if(values.begin(), values.end(), [&](auto& e) { return *e.first == pc.parameter; });
            if (it == values.end())
                values.emplace_back(&pc.parameter, v);
            else
                it->second += v;
        }
    }
    // Written after the transitions were tried, so conditions see these values in the next update.
    for (const auto& [name, v] : values) set_float(*name, v);
}

void animator::late_update() {
    if (!controller_ || controller_->states.empty()) return;
    if (!bound_) {
        // Binds the clips of all states up front, before the first pose is written.
        for (const auto& s : controller_->states)
            if (s.clip) pose_.bind(object(), s.clip);
        bound_ = true;
    }
    if (current_.state < 0) enter(current_, default_state_, 0);

    const float clock =
        update_mode == animation_update_mode::unscaled_time ? time().unscaled_delta_time() : time().delta_time();
    const float dt = clock * finite_or(speed, 0);
    std::vector<animation_event> current_events, next_events;
    // Copies, not references: a transition may change current_ and next_ below, and a callback may
    // replace the controller, yet the clip names are still needed when the events are sent.
    const clip_ptr current_clip = clip_of(current_.state);
    const clip_ptr next_clip = fading_ ? clip_of(next_.state) : nullptr;
    // Tests the clock and not dt, so at speed 0 transitions are still tried. While the clock
    // stands still neither time nor transitions move, but the pose is still written.
    if (clock > 0) {
        advance(current_, dt, current_events);
        if (fading_) {
            advance(next_, dt, next_events);
            // The absolute value lets a fade finish during backward playback. The animator's speed
            // counts here, not the speed of either state.
            fade_elapsed_ += std::abs(dt);
            if (fade_elapsed_ >= fade_duration_) {
                current_ = next_;
                fading_ = false;
            }
        }
        // Runs after a finished fade has been handed over, so the new state's own transitions can
        // fire in the same update.
        try_transitions();
    }
    // The pose goes first, so that event receivers find the object already posed for this frame.
    write_pose();

    // Callbacks may change this animator (play, a new controller): the events are local copies.
    if (!current_events.empty()) send_animation_events(object(), current_events, current_clip->name, unreceived_);
    if (!next_events.empty()) send_animation_events(object(), next_events, next_clip->name, unreceived_);
}

}  // namespace engine
