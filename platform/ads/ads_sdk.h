#pragma once
// The mediation SDK stand-in: a simulated ad network, never a real one. It is initialised with
// the application key and a type mask, loads ads after a short real-time delay, answers the
// loaded / can-show / precache / auto-cache queries, and shows an interstitial or a rewarded
// video as a full-screen overlay (it says it stands for an advertisement, counts down and has a
// close control) and the banner as a plain strip at the bottom of the screen. What the network
// does is a setting (see ads_settings.h), so every listener path can be played and tested.
//
// All clocks here are real time: ads run while the game is paused. Listener events are queued
// and delivered in the next input phase of the world, never inside the call that caused them.
// Before a successful initialisation every request is ignored and every query answers false.

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_types.h"
#include "platform/ads/ads_settings.h"
#include "platform/core/world.h"

namespace engine::ads {

class sdk : public frame_system {
public:
    sdk(world& w, ads::settings s);

    /// The world's SDK; one with default settings (no key) is attached on first use.
    static sdk& of(world& w);
    /// Attaches an SDK with `s` to `w` as its service and frame system, replacing any other.
    static sdk& attach(world& w, ads::settings s);

    /// The outcomes may change at any time; a change applies to the next request.
    ads::settings& settings() { return settings_; }
    /// The key from the settings (empty when none was set or it had the wrong format).
    const std::string& configured_key() const { return settings_.app_key; }

    /// Initialises for the types in `mask`. An empty or malformed key is refused with one log
    /// line per run (the key itself is never logged) and false. Initialising again keeps what is
    /// loaded. With auto-caching the types of the mask start loading.
    bool initialise(std::string_view app_key, int mask, initialisation_listener done = {});
    bool is_initialised() const { return initialised_; }

    void cache(int type);
    bool is_loaded(int type) const;
    bool can_show(int type, std::string_view placement) const;
    bool is_precache(int type) const;
    bool is_auto_cache_enabled(int type) const;
    /// Interstitial or rewarded video: true when its overlay went up (or the show failure of the
    /// settings was reported). Bottom banner: shown as soon as one is loaded.
    bool show(int type, std::string_view placement = default_placement);
    void hide(int type);

    /// The listener of a type; events stop once `owner` is gone. A new one replaces the old.
    void set_interstitial_listener(const tracked& owner, interstitial_listener l);
    void set_rewarded_video_listener(const tracked& owner, rewarded_video_listener l);
    void set_banner_listener(const tracked& owner, banner_listener l);

    /// The viewer presses the overlay's close control.
    void close_shown_ad();
    /// What is on screen now: 0, interstitial or rewarded_video.
    int showing() const { return showing_; }
    bool banner_visible() const { return banner_.visible; }
    /// Real seconds left on the shown ad's countdown.
    float seconds_left() const { return show_left_; }

    /// Every call the game made, in order ("initialise 131", "cache 3", "show 128 default",
    /// "hide 4"), for tests.
    const std::vector<std::string>& calls() const { return calls_; }
    void clear_calls() { calls_.clear(); }

    void input_phase(world& w) override;

private:
    enum class state { empty, loading, loaded };
    struct slot {
        state st = state::empty;
        float timer = 0;  // loading: until the answer; loaded with expiry: until it expires
        bool visible = false;       // banner only
        bool show_wanted = false;   // banner only: show once loaded
    };
    struct owned {
        std::weak_ptr<char> alive;
        bool live() const { return !alive.expired(); }
    };

    slot* slot_of(int type);
    const slot* slot_of(int type) const;
    void start_load(int type);
    void after_ad(int type);
    void tick_slot(int type, float dt);
    void tick_show(float dt);
    void end_show(bool finished);
    void post(std::function<void()> event);
    void show_banner_now();
    void log_refusal(const char* why);

    world& world_;
    ads::settings settings_;
    bool initialised_ = false;
    bool refusal_logged_ = false;
    int mask_ = 0;
    slot interstitial_, rewarded_, banner_;
    int showing_ = 0;
    float show_left_ = 0, close_in_ = -1, early_at_ = -1;
    bool finished_ = false;
    handle<object> overlay_, strip_;
    owned interstitial_owner_, rewarded_owner_, banner_owner_;
    interstitial_listener interstitial_l_;
    rewarded_video_listener rewarded_l_;
    banner_listener banner_l_;
    std::deque<std::function<void()>> events_;
    std::vector<std::string> calls_;
};

}  // namespace engine::ads
