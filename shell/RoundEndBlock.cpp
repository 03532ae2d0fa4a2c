/*
 * Waits for an animation event on its own object, then closes the in-level menu, shows the panel
 * and frees the cursor. The cursor flag it forces is static in `DemoMenu`, so the block remembers
 * having set it and clears it when destroyed.
 */
#include "shell/RoundEndBlock.h"

#include "platform/anim/animation_events.h"
#include "platform/core/log.h"
#include "shell/DemoMenu.h"

void RoundEndBlock::awake() {
    auto* events = object().get_component<engine::animation_events>();
    // Adds the event receiver when the object has none, so the registration below has a target.
    if (!events) events = &object().add_component<engine::animation_events>();
    events->register_event(ShowEvent, *this, [this](const engine::animation_event&) { Show(); });
}

void RoundEndBlock::on_destroy() {
    // A block that never forced the cursor leaves the shared flag alone.
    if (forcedCursor_) DemoMenu::ForceNotHideCursor = false;
}

bool RoundEndBlock::Shown() const {
    // Tests the panel's own switch, not whether its parents are active.
    const engine::object* p = panel.get();
    return p && p->active_self();
}

bool RoundEndBlock::AnyShown(const engine::world& w) {
    for (const RoundEndBlock* block : w.find_components<RoundEndBlock>(true))
        if (block->Shown()) return true;
    return false;
}

void RoundEndBlock::SetCause(const LocalText& cause) {
    engine::ui::text* label = causeLabel.get();
    if (!label) return;
    label->set(cause.Current());
    // Judged by the text just written, so a cause that is empty in the current language hides the
    // line.
    label->object().set_active(!label->get().empty());
}

void RoundEndBlock::Show() {
    engine::object* p = panel.get();
    // A repeated event stops here, so the jingle does not start again.
    if (!p || p->active_self()) return;
    engine::object* menu = world().find("DemoControls");
    DemoMenu* demo = menu ? menu->get_component<DemoMenu>() : nullptr;
    if (demo && demo->MenuShown()) demo->SetMenuEnabled(false);
    // `demo` may be null; the button then stays null and the panel is still shown.
    if (engine::object* button = demo ? demo->menuButton.get() : nullptr) button->set_active(false);
    p->set_active(true);
    engine::logf(object().name(), ": shown");
    if (engine::audio_source* s = jingle.get()) s->play();
    // Clicks on the panel's buttons must not lock the cursor for mouse look again.
    if (demo) {
        demo->ForceShowCursor();
        forcedCursor_ = true;
    }
}
