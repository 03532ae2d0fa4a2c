/*
 * Builds two pieces of advertising UI: a countdown screen that leads to a full-screen ad, and a
 * button that offers a level skip for a rewarded video. One animation on the screen drives both
 * the number shown and the event at its end, which `animation_events` passes by name to the ad
 * component. The callbacks reach components through handles and check them before use, since a
 * component may be gone by then.
 */
#include "content/templates/ad_screens.h"

#include <cmath>
#include <string>

#include "ads/AdTimerCanvasForSearch.h"
#include "ads/AnimationFullScreenAdScreen.h"
#include "ads/AppodealAdsManager.h"
#include "ads/AppodealAdsRewardedManager.h"
#include "content/templates/ui_parts.h"
#include "obstacle/course/RestartOnTrigger.h"
#include "platform/anim/animation_events.h"
#include "platform/anim/property_animation.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace content {
namespace {
// In seconds; it sets the animation's length, its curve and the time of its event. The label's
// initial "3" is written separately and has to match it.
constexpr float kCountdown = 3;
}  // namespace

engine::object& AddAdCountdownScreen(engine::world& w) {
    engine::object& screen = AddScreenCanvas(w, "AdTimer", 30);
    engine::object& back = AddElement(w, screen, "Backdrop", {0, 0});
    Fill(back);
    back.add_component<engine::ui::image>(palette::backdrop * engine::vec4{1, 1, 1, 0.9f});
    engine::object& column = AddElement(w, screen, "Column", {700, 320});
    Place(column, {0.5f, 0.5f}, {0, 0}, {700, 320});
    AddColumn(column, 12);
    AddLabel(w, column, "AdTimerTitle", {"An ad starts in", "Реклама через", "Reklam başlıyor"}, {700, 60}, 40);
    engine::object& number = AddElement(w, column, "AdTimerNumber", {700, 180});
    auto& digits = number.add_component<engine::ui::text>("3");
    digits.set_font_size(150);
    digits.color = palette::accent;
    digits.raycast_target = false;

    auto& countdown = screen.add_component<engine::property_animation>();
    // Unscaled time keeps the countdown running while the game's time is slowed or stopped.
    countdown.update_mode = engine::animation_update_mode::unscaled_time;
    countdown.set_length(kCountdown);
    engine::float_curve left;
    left.add_key(0, kCountdown);
    left.add_key(kCountdown, 0);
    engine::handle<engine::ui::text> label(digits);
    countdown.add_track(std::move(left), digits, [label](float secondsLeft) {
        // Rounds up, so 2.4 s left shows 3, and stops at 1, so the final key of 0 does not flash a
        // "0".
        if (engine::ui::text* t = label.get()) t->set(std::to_string(std::max(1, static_cast<int>(std::ceil(secondsLeft)))));
    });
    // The name has to equal the one registered below, as the two are connected by that text alone.
    countdown.add_event(kCountdown, "ShowFullScreenAdTimer2");
    screen.add_component<AdTimerCanvasForSearch>();
    auto& component = screen.add_component<AnimationFullScreenAdScreen>();
    engine::handle<AnimationFullScreenAdScreen> self(component);
    screen.add_component<engine::animation_events>().register_event(
        "ShowFullScreenAdTimer2", component, [self](const engine::animation_event&) {
            if (AnimationFullScreenAdScreen* s = self.get()) s->ShowFullScreenAdTimer2();
        });
    // The screen is built hidden; whoever wants the countdown has to activate the returned object.
    screen.set_active(false);
    return screen;
}

engine::object& AddSkipOfferButton(engine::world& w, engine::object& parent) {
    engine::object& button = AddButton(w, parent, "SkipLevelButton", {"Skip: watch an ad", "Пропуск за рекламу", "Reklamla geç"},
                                       {300, 76}, palette::teal);
    // The world is captured by reference, so it must outlive the button. Hazard and ads manager
    // are looked up at each click, and either step is skipped if its component isn't found; the
    // hazard is told before the video is requested.
    OnClick(button, button, [&w] {
        if (RestartOnTrigger* hazard = w.find_component<RestartOnTrigger>(true)) hazard->RewardLevelSkip();
        engine::object* ads = w.find(AppodealAdsManager::ObjectName);
        if (auto* rewarded = ads ? ads->get_component<AppodealAdsRewardedManager>() : nullptr) rewarded->ShowRewardedVideo();
    });
    return button;
}

}  // namespace content
