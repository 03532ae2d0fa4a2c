/*
 * Compares the level's phase with the last one shown and repaints on a difference; `shown_` forces
 * the first painting, when `red_` holds no real phase yet.
 */
#include "challenge/red_light/PhaseBanner.h"

void PhaseBanner::update() {
    const RedLightController* l = level.get();
    if (!l) return;
    const bool red = l->StateGame == "RedLight";
    if (red == red_ && shown_) return;
    red_ = red;
    shown_ = true;
    if (auto* p = plate.get())
        p->color = red ? engine::vec4{0.75f, 0.08f, 0.1f, 0.9f} : engine::vec4{0.08f, 0.6f, 0.25f, 0.9f};
    if (auto* t = label.get()) t->set(red ? redText.Current() : greenText.Current());
}
