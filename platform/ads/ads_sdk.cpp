/*
 * Imitates the life of an ad: a slot goes from empty to loading to loaded, is emptied by showing
 * or expiry, and may then load again. input_phase drives it once per frame, advancing the ad on
 * screen, then the slots, then delivering queued events. Game calls such as show and hide change
 * the state at once, but listeners hear of it through the queue. The chosen outcome in the
 * settings decides which path an ad takes.
 */
#include "platform/ads/ads_sdk.h"

#include <algorithm>

#include "platform/ads/ad_overlay.h"

namespace engine::ads {
namespace {

// Real seconds between the end of an ad's countdown and its closing by itself.
constexpr float kCloseDelay = 0.5f;
constexpr int kBannerHeight = 50;
constexpr double kRewardAmount = 1;
constexpr const char* kRewardCurrency = "reward";

bool is_fullscreen(int type) { return type == interstitial || type == rewarded_video; }

}  // namespace

sdk::sdk(world& w, ads::settings s) : world_(w), settings_(std::move(s)) {}

// Creates the service with default settings on first use, so attach must come earlier if other
// settings are to apply from the start.
sdk& sdk::of(world& w) {
    if (auto* s = w.service<sdk>()) return *s;
    return attach(w, {});
}

sdk& sdk::attach(world& w, ads::settings s) {
    // The old instance leaves the world's systems before its replacement is made. Listeners and
    // loads held by the old one are not carried over.
    if (auto* old = w.service<sdk>()) w.remove_system(*old);
    auto& fresh = w.emplace_service<sdk>(w, std::move(s));
    w.add_system(fresh);
    return fresh;
}

void sdk::log_refusal(const char* why) {
    // Only the first refusal is logged; a later one for a different reason stays silent.
    if (refusal_logged_) return;
    refusal_logged_ = true;
    logf("ads: ", why, "; the ads are off for this run (set CHALLENGE_RUN_ADS_KEY to turn them on)");
}

bool sdk::initialise(std::string_view app_key, int mask, initialisation_listener done) {
    calls_.push_back("initialise " + std::to_string(mask));
    if (app_key.empty()) {
        log_refusal("no application key");
        return false;
    }
    if (!is_valid_app_key(app_key)) {
        log_refusal("the application key is not 48 lower-case hexadecimal characters");
        return false;
    }
    initialised_ = true;
    // Masks from repeated calls add up, and after_ad uses the sum to decide what to reload.
    mask_ |= mask;
    if (done) post([done] { done({}); });
    // The whole type must be present in the mask, because interstitial is 3 and covers two bits. A
    // mask of 131 loads both types, while a mask of 1 loads neither.
    if (settings_.auto_cache)
        for (int type : {interstitial, rewarded_video})
            if ((mask & type) == type) start_load(type);
    return true;
}

// Reuses the const lookup; dropping const is allowed because this overload runs on a non-const
// object.
sdk::slot* sdk::slot_of(int type) {
    return const_cast<slot*>(static_cast<const sdk*>(this)->slot_of(type));
}

// Both banner types share one slot. Combined masks match no case and give null.
const sdk::slot* sdk::slot_of(int type) const {
    switch (type) {
        case interstitial: return &interstitial_;
        case rewarded_video: return &rewarded_;
        case banner:
        case banner_bottom: return &banner_;
        default: return nullptr;
    }
}

void sdk::start_load(int type) {
    slot* s = slot_of(type);
    // Only an empty slot starts to load, so repeated requests neither restart the timer nor
    // discard a loaded ad.
    if (!s || s->st != state::empty) return;
    s->st = state::loading;
    s->timer = settings_.load_seconds;
}

void sdk::cache(int type) {
    calls_.push_back("cache " + std::to_string(type));
    if (initialised_) start_load(type);
}

bool sdk::is_loaded(int type) const {
    const slot* s = slot_of(type);
    return initialised_ && s && s->st == state::loaded;
}

bool sdk::can_show(int type, std::string_view placement) const {
    if (!is_loaded(type) || placement != default_placement) return false;
    // One full-screen ad at a time; a banner is not held back by it.
    return !is_fullscreen(type) || showing_ == 0;
}

bool sdk::is_precache(int) const { return false; }

bool sdk::is_auto_cache_enabled(int) const { return settings_.auto_cache; }

bool sdk::show(int type, std::string_view placement) {
    calls_.push_back("show " + std::to_string(type) + (is_fullscreen(type) ? " " + std::string(placement) : ""));
    if (!initialised_) return false;
    if (type == banner_bottom || type == banner) {
        // A banner asked for too early is remembered and appears when its load completes. The
        // result is true in both cases, so it does not mean the banner is visible yet.
        banner_.show_wanted = true;
        if (banner_.st == state::loaded) show_banner_now();
        else start_load(banner);
        return true;
    }
    if (!is_fullscreen(type) || !can_show(type, placement)) return false;
    slot& s = *slot_of(type);
    // The loaded ad is used up here, before the outcome is known, so a failed show also needs a
    // new load.
    s.st = state::empty;
    if (settings_.outcome == outcome::show_failure) {
        if (type == interstitial) post([this] { if (interstitial_owner_.live() && interstitial_l_.show_failed) interstitial_l_.show_failed(); });
        else post([this] { if (rewarded_owner_.live() && rewarded_l_.show_failed) rewarded_l_.show_failed(); });
        after_ad(type);
        return true;
    }
    showing_ = type;
    show_left_ = settings_.ad_seconds;
    // A negative value means the countdown is still running; tick_show takes 0 or more as the
    // closing phase.
    close_in_ = -1;
    // Measured in seconds left: a 10 s ad closes when 5 s remain. A value of -1 turns this off.
    early_at_ = settings_.outcome == outcome::closed_early ? settings_.ad_seconds * 0.5f : -1;
    finished_ = false;
    const bool rewarded = type == rewarded_video;
    object& o = build_ad_overlay(world_, rewarded, [this] { close_shown_ad(); });
    set_ad_overlay_countdown(o, rewarded, show_left_, false);
    overlay_ = handle<object>(o);
    if (rewarded) post([this] { if (rewarded_owner_.live() && rewarded_l_.shown) rewarded_l_.shown(); });
    else post([this] { if (interstitial_owner_.live() && interstitial_l_.shown) interstitial_l_.shown(); });
    return true;
}

void sdk::hide(int type) {
    calls_.push_back("hide " + std::to_string(type));
    if (type != banner && type != banner_bottom) return;
    // The slot stays loaded, so a later show brings the banner back without a new load, and a
    // pending request is withdrawn.
    banner_.show_wanted = false;
    banner_.visible = false;
    if (object* o = strip_.get()) world_.destroy(*o);
}

void sdk::show_banner_now() {
    banner_.show_wanted = false;
    if (banner_.visible) return;
    banner_.visible = true;
    strip_ = handle<object>(build_banner_strip(world_));
    post([this] { if (banner_owner_.live() && banner_l_.shown) banner_l_.shown(); });
}

void sdk::set_interstitial_listener(const tracked& owner, interstitial_listener l) {
    // Keeps the owner's liveness beside the callbacks. Queued events look at both when they are
    // delivered, so a listener set in between receives events queued before it.
    interstitial_owner_ = {owner.liveness()};
    interstitial_l_ = std::move(l);
}

void sdk::set_rewarded_video_listener(const tracked& owner, rewarded_video_listener l) {
    rewarded_owner_ = {owner.liveness()};
    rewarded_l_ = std::move(l);
}

void sdk::set_banner_listener(const tracked& owner, banner_listener l) {
    banner_owner_ = {owner.liveness()};
    banner_l_ = std::move(l);
}

void sdk::close_shown_ad() {
    // A click during the countdown reports finished as false, a click after it as true. With no ad
    // showing, the click does nothing.
    if (showing_ != 0) end_show(finished_);
}

void sdk::post(std::function<void()> event) { events_.push_back(std::move(event)); }

void sdk::after_ad(int type) {
    if (settings_.auto_cache && (mask_ & type) == type) start_load(type);
}

void sdk::end_show(bool finished) {
    // The type is kept before showing_ is cleared, as the closed event and the reload still depend
    // on it.
    const int type = showing_;
    showing_ = 0;
    show_left_ = 0;
    if (object* o = overlay_.get()) world_.destroy(*o);
    overlay_.reset();
    if (type == rewarded_video)
        post([this, finished] { if (rewarded_owner_.live() && rewarded_l_.closed) rewarded_l_.closed(finished); });
    else
        post([this] { if (interstitial_owner_.live() && interstitial_l_.closed) interstitial_l_.closed(); });
    after_ad(type);
}

void sdk::tick_slot(int type, float dt) {
    slot& s = *slot_of(type);
    if (s.st == state::loading) {
        s.timer -= dt;
        if (s.timer > 0) return;
        if (settings_.outcome == outcome::no_fill) {
            s.st = state::empty;
            if (type == interstitial) post([this] { if (interstitial_owner_.live() && interstitial_l_.failed_to_load) interstitial_l_.failed_to_load(); });
            else if (type == rewarded_video) post([this] { if (rewarded_owner_.live() && rewarded_l_.failed_to_load) rewarded_l_.failed_to_load(); });
            else post([this] { if (banner_owner_.live() && banner_l_.failed_to_load) banner_l_.failed_to_load(); });
            // A failed load leaves the slot empty with no automatic retry; a new cache or show
            // call must start one.
            return;
        }
        s.st = state::loaded;
        // A timer of -1 marks an ad that does not expire, which the test for s.timer >= 0 below
        // relies on.
        s.timer = settings_.outcome == outcome::expiry ? settings_.expiry_seconds : -1;
        if (type == interstitial) post([this] { if (interstitial_owner_.live() && interstitial_l_.loaded) interstitial_l_.loaded(false); });
        else if (type == rewarded_video) post([this] { if (rewarded_owner_.live() && rewarded_l_.loaded) rewarded_l_.loaded(false); });
        else post([this] { if (banner_owner_.live() && banner_l_.loaded) banner_l_.loaded(kBannerHeight, false); });
        // Comes after the loaded event is queued, so the listener hears loaded before shown.
        if (type == banner && s.show_wanted) show_banner_now();
        return;
    }
    if (s.st == state::loaded && s.timer >= 0 && type != banner) {
        s.timer -= dt;
        if (s.timer > 0) return;
        s.st = state::empty;
        if (type == interstitial) post([this] { if (interstitial_owner_.live() && interstitial_l_.expired) interstitial_l_.expired(); });
        else post([this] { if (rewarded_owner_.live() && rewarded_l_.expired) rewarded_l_.expired(); });
        after_ad(type);
    }
}

void sdk::tick_show(float dt) {
    if (showing_ == 0) return;
    const bool rewarded = showing_ == rewarded_video;
    // The countdown is over in this phase; finished_ is already true unless the ad is closed some
    // other way first, so closing here reports a completed ad.
    if (close_in_ >= 0) {
        close_in_ -= dt;
        if (close_in_ <= 0) end_show(finished_);
        return;
    }
    show_left_ = std::max(0.0f, show_left_ - dt);
    // Closes before finished_ is set and without a finished event, so a rewarded video ended this
    // way gives no reward.
    if (early_at_ >= 0 && show_left_ <= early_at_) {
        end_show(false);
        return;
    }
    if (show_left_ > 0) {
        if (object* o = overlay_.get()) set_ad_overlay_countdown(*o, rewarded, show_left_, false);
        return;
    }
    finished_ = true;
    if (object* o = overlay_.get()) set_ad_overlay_countdown(*o, rewarded, 0, true);
    if (rewarded)
        post([this] { if (rewarded_owner_.live() && rewarded_l_.finished) rewarded_l_.finished(kRewardAmount, kRewardCurrency); });
    // Without closing by itself the delay is so large that subtracting frame times leaves the
    // float unchanged, and the ad waits for its close button.
    close_in_ = settings_.closes_itself ? kCloseDelay : 1e30f;
}

void sdk::input_phase(world& w) {
    // Unscaled time keeps ads running while the game's time scale is 0.
    const float dt = w.time().unscaled_delta_time();
    // The shown ad goes first, so a reload it triggers already counts this frame's time, and
    // events from both ticks are delivered in this same frame.
    tick_show(dt);
    for (int type : {interstitial, rewarded_video, banner}) tick_slot(type, dt);
    // Events that handlers cause wait for the next frame.
    std::deque<std::function<void()>> due;
    // Swapping also keeps the loop's container unchanged while handlers call show or cache and
    // queue more events.
    due.swap(events_);
    for (auto& e : due) e();
}

}  // namespace engine::ads
