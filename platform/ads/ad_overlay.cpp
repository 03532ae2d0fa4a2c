/*
 * Builds the ad screens from plain UI objects and rewrites the countdown text. The two build
 * functions return the root object, which the caller keeps in order to update or destroy it. The
 * overlay's close button only calls the function it was given, so the state of the ad stays with
 * the caller.
 */
#include "platform/ads/ad_overlay.h"

#include <cmath>
#include <string>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_shapes.h"
#include "platform/ui/text.h"

namespace engine::ads {
namespace {

// Above every screen of the game, fades included.
constexpr int kOverlayOrder = 1000;

constexpr vec4 kBackdrop{0.04f, 0.05f, 0.09f, 0.96f};
constexpr vec4 kPanel{0.12f, 0.13f, 0.20f, 1.0f};
constexpr vec4 kAccent{0.90f, 0.18f, 0.44f, 1.0f};
constexpr vec4 kInk{1, 1, 1, 1};
constexpr vec4 kSoftInk{0.78f, 0.80f, 0.88f, 1.0f};
constexpr vec4 kStrip{0.16f, 0.17f, 0.25f, 0.97f};
constexpr float kBannerHeight = 48;

// Uses one point as both anchors and pivot, so the offset runs from that point of the parent to
// the same point of the object. The close button, with anchor (1, 1) and offset (-24, -24), has
// its top right corner 24 units in from the parent's top right corner.
ui::rect_transform& place(object& o, vec2 anchor, vec2 offset, vec2 size) {
    auto& rt = o.add_component<ui::rect_transform>();
    rt.set_anchors(anchor, anchor);
    rt.pivot = anchor;
    rt.anchored_position = offset;
    rt.size_delta = size;
    return rt;
}

// Offsets count from the parent's centre, with positive y upward: the title at 140 sits above the
// countdown at -70.
ui::text& add_label(world& w, object& parent, const char* name, const std::string& s, vec2 offset, vec2 size,
                    float font, vec4 color) {
    object& o = w.create_object(name, &parent);
    place(o, {0.5f, 0.5f}, offset, size);
    auto& t = o.add_component<ui::text>(s);
    t.set_font_size(font);
    t.color = color;
    // Text takes no presses, so it cannot block a control beneath it.
    t.raycast_target = false;
    return t;
}

object& add_canvas(world& w, const char* name) {
    object& root = w.create_object(name);
    root.add_component<ui::canvas>().sorting_order = kOverlayOrder;
    // Without this a scene load during an ad would destroy the screen while the ad is still
    // running.
    w.keep_across_loads(root);
    return root;
}

}  // namespace

object& build_ad_overlay(world& w, bool rewarded, std::function<void()> on_close) {
    object& root = add_canvas(w, "AdOverlay");
    object& back = w.create_object("Backdrop", &root);
    back.add_component<ui::rect_transform>().stretch_to_parent();
    back.add_component<ui::image>(kBackdrop);  // takes every press meant for the game beneath

    object& card = w.create_object("Card", &root);
    place(card, {0.5f, 0.5f}, {0, 0}, {760, 420});
    auto& cardImage = card.add_component<ui::image>(kPanel, ui::rounded_rect_sprite(24));
    cardImage.type = ui::image_type::sliced;
    add_label(w, card, "AdTitle", "ADVERTISEMENT", {0, 140}, {700, 60}, 44, kAccent);
    add_label(w, card, "AdKind", rewarded ? "Rewarded video" : "Interstitial", {0, 86}, {700, 40}, 28, kInk);
    add_label(w, card, "AdNotice",
              "This screen stands in for an ad. This build shows no real ads and reaches no ad network.",
              {0, 16}, {660, 80}, 24, kSoftInk);
    // Empty until set_ad_overlay_countdown fills it, which finds the label by the names "Card" and
    // "AdCountdown"; renaming either one here stops the countdown without an error.
    add_label(w, card, "AdCountdown", "", {0, -70}, {700, 50}, 32, kInk);

    object& close = w.create_object("AdCloseButton", &root);
    place(close, {1, 1}, {-24, -24}, {150, 60});
    auto& closeImage = close.add_component<ui::image>(kAccent, ui::rounded_rect_sprite(18));
    closeImage.type = ui::image_type::sliced;
    close.add_component<ui::button>().on_click.add(root, std::move(on_close));
    object& caption = w.create_object("Text", &close);
    caption.add_component<ui::rect_transform>().stretch_to_parent();
    auto& t = caption.add_component<ui::text>("Close");
    t.set_font_size(28);
    t.raycast_target = false;
    return root;
}

// Once ended is true, seconds_left has no effect on the text.
void set_ad_overlay_countdown(object& overlay, bool rewarded, float seconds_left, bool ended) {
    object* label = overlay.find_child("Card/AdCountdown");
    auto* t = label ? label->get_component<ui::text>() : nullptr;
    if (!t) return;
    // Rounding up keeps the display from reaching 0 early: 4.2 shows as 5 and 0.3 as 1. A negative
    // time is raised to 0 first.
    const int whole = static_cast<int>(std::ceil(std::max(0.0f, seconds_left)));
    if (ended)
        t->set(rewarded ? "Reward earned - you can close the ad" : "The ad has ended");
    else
        t->set((rewarded ? "Reward in " : "Ends in ") + std::to_string(whole) + " s" +
               (rewarded ? " (closing now gives no reward)" : ""));
}

object& build_banner_strip(world& w) {
    object& root = add_canvas(w, "AdBanner");
    object& strip = w.create_object("Strip", &root);
    auto& rt = strip.add_component<ui::rect_transform>();
    // The anchors span the parent's bottom edge, so a width delta of 0 means the full width, while
    // the height delta is the strip's whole height.
    rt.set_anchors({0, 0}, {1, 0});
    rt.pivot = {0.5f, 0};
    rt.size_delta = {0, kBannerHeight};
    // Presses go through to the game's own controls beneath.
    strip.add_component<ui::image>(kStrip).raycast_target = false;
    object& label = w.create_object("Text", &strip);
    label.add_component<ui::rect_transform>().stretch_to_parent();
    auto& t = label.add_component<ui::text>("Banner ad stand-in - no ad network is reached");
    t.set_font_size(22);
    t.color = kSoftInk;
    t.raycast_target = false;
    return root;
}

}  // namespace engine::ads
