/*
 * Runs a walk-in shop where a cap, wings and a skin are tried on. Entering the trigger opens the
 * canvas, camera and model and frees the cursor. The three change methods then move the selection
 * and keep one price per category, whose sum is the price line. SelectItems passes the names of
 * the selection to the ads hub, and the stored balance is only read here, never charged.
 * ExitFromShop loads a scene or closes the overlay, depending on a static flag.
 */
#include "meta/Shop.h"

#include "ads/yandex.h"
#include "meta/ItemShop.h"
#include "meta/SkinPlayer.h"
#include "platform/input/input_state.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "player/AdvancedWalkerController.h"
#include "player/Player.h"
#include "shell/SceneManagerCustom.h"

bool Shop::ExitToGame = false;

namespace {

void SetActive(const engine::handle<engine::object>& h, bool on) {
    if (engine::object* o = h.get()) o->set_active(on);
}

// Only 1 steps forward; any other value steps back.
int Step(int directionOperation) { return directionOperation == 1 ? 1 : -1; }

// Meant for single steps: with 4 items, 4 becomes 0 and -1 becomes 3. The count must be at least
// 1, so the callers leave early on an empty carousel.
int Wrap(int index, int count) {
    if (index > count - 1) return 0;
    if (index < 0) return count - 1;
    return index;
}

// An owned item and an object without an ItemShop both cost 0, so neither adds to the price line.
int PriceOf(engine::object& item) {
    auto* shopItem = item.get_component<ItemShop>();
    if (!shopItem) return 0;
    return shopItem->CheckPlayerHasItem() ? 0 : shopItem->price;
}

}  // namespace

void Shop::start() {
    if (engine::object* loader = world().find("SceneManager"))
        SceneManagerCustom = loader->get_component<::SceneManagerCustom>();
}

void Shop::RefreshBalance() {
    engine::object* model = ModelDemonstration.get();
    // Only a shop whose demonstration model carries a SkinPlayer hides the game UI and shows the
    // balance.
    if (!model || !model->get_component<SkinPlayer>()) return;
    SetActive(GameUI, false);
    if (auto* t = TextPlayerBalance.get())
        t->set(std::to_string(engine::preferences::of(world()).get_int("PlayerBalance")));
}

void Shop::on_trigger_enter(engine::collider& other) {
    if (!other.object().compare_tag("Player")) return;
    SetActive(CanvasShop, true);
    SetActive(CameraShop, true);
    SetActive(ModelDemonstration, true);
    engine::input_state::of(world()).lock_state = engine::cursor_lock::none;
    // Cleared together with the "0" text below, because ShowPriceLine adds up all three and would
    // otherwise bring in prices from the last visit.
    WingsPrice = SkinPrice = CapPrice = 0;
    if (auto* t = TextBuyPrice.get()) t->set("0");
    RefreshBalance();
}

// Repeated at each fixed step, so a cursor lock set elsewhere does not last while the canvas is
// on.
void Shop::fixed_update() {
    if (const engine::object* canvas = CanvasShop.get(); canvas && canvas->active_self())
        engine::input_state::of(world()).lock_state = engine::cursor_lock::none;
}

void Shop::LockCursorOnDesktop() {
    if (!Player::_isMobile) engine::input_state::of(world()).lock_state = engine::cursor_lock::locked;
}

void Shop::on_trigger_exit(engine::collider& other) {
    engine::object& leaving = other.object();
    if (!leaving.compare_tag("Player")) return;
    SetActive(CanvasShop, false);
    SetActive(CameraShop, false);
    LockCursorOnDesktop();
    if (auto* body = leaving.get_component<engine::rigid_body>()) body->use_gravity = false;
    if (auto* walker = leaving.get_component<AdvancedWalkerController>()) walker->set_enabled(true);
}

// Switches off the current item, moves `index` and returns the new item's price, but leaves the
// new item off; the caller switches it on. With 3 items and item 2 on, a step of 1 gives 3, which
// wraps to item 0.
int Shop::StepCarousel(engine::object* carousel, int& index, int directionOperation) {
    if (!carousel || carousel->children().empty()) return 0;
    const auto& items = carousel->children();
    const int count = static_cast<int>(items.size());
    // The last item switched on decides where the step starts; with none on, the index stays.
    for (int i = 0; i < count; ++i)
        if (items[static_cast<std::size_t>(i)]->active_self()) {
            items[static_cast<std::size_t>(i)]->set_active(false);
            index = i + Step(directionOperation);
        }
    // Also covers the case with no item on, where an index left past the end would otherwise read
    // outside the list.
    index = Wrap(index, count);
    engine::object& shown = *items[static_cast<std::size_t>(index)];
    const int price = PriceOf(shown);
    return price;
}

void Shop::ShowPriceLine() {
    if (auto* t = TextBuyPrice.get()) t->set(std::to_string(CapPrice + WingsPrice + SkinPrice));
}

void Shop::ChangeItemCap(int directionOperation) {
    engine::object* caps = CapsArr.get();
    if (!caps || caps->children().empty()) return;
    CapPrice = StepCarousel(caps, ActualCap, directionOperation);
    ShowPriceLine();
    // ActualCap was passed by reference and now names the new item, so this has to follow
    // StepCarousel.
    caps->children()[static_cast<std::size_t>(ActualCap)]->set_active(true);
}

void Shop::ChangeItemWings(int directionOperation) {
    engine::object* wings = WingsArr.get();
    if (!wings || wings->children().empty()) return;
    WingsPrice = StepCarousel(wings, ActualWings, directionOperation);
    ShowPriceLine();
    wings->children()[static_cast<std::size_t>(ActualWings)]->set_active(true);
}

// Steps from the stored index, not from the item that is switched on as the cap and wings do, so
// the active flags have no say in where it starts.
void Shop::ChangeSkinPlayer(int directionOperation) {
    engine::object* skins = SkinsArr.get();
    if (!skins || skins->children().empty()) return;
    const auto& items = skins->children();
    ActualMaterialSkin = Wrap(ActualMaterialSkin + Step(directionOperation), static_cast<int>(items.size()));
    // All go off first, so exactly one skin is on once the last line has run.
    for (engine::object* item : items) item->set_active(false);
    engine::object& shown = *items[static_cast<std::size_t>(ActualMaterialSkin)];
    SkinPrice = PriceOf(shown);
    ShowPriceLine();
    // A skin shows through its first material, copied to each listed body part. Without a renderer
    // or a material the parts keep the look they had.
    if (auto* source = shown.get_component<engine::mesh_renderer>(); source && !source->shared_materials().empty()) {
        const engine::material_ptr material = source->shared_materials().front();
        for (const auto& h : DetailsForMaterialView)
            if (engine::object* part = h.get())
                if (auto* r = part->get_component<engine::mesh_renderer>()) r->set_material(material);
    }
    shown.set_active(true);
}

void Shop::SelectItems() {
    auto nameAt = [](const engine::handle<engine::object>& carousel, int index) -> std::string {
        const engine::object* c = carousel.get();
        // An index outside the list gives an empty name, so a missing or empty carousel still lets
        // the other two names through.
        if (!c || index < 0 || static_cast<std::size_t>(index) >= c->children().size()) return {};
        return c->children()[static_cast<std::size_t>(index)]->name();
    };
    const std::string cap = nameAt(CapsArr, ActualCap);
    const std::string wings = nameAt(WingsArr, ActualWings);
    const std::string skin = nameAt(SkinsArr, ActualMaterialSkin);
    // The ads hub asks for the skin video; without a hub nothing happens.
    if (engine::object* hub = world().find_with_tag("yandex"))
        if (auto* ads = hub->get_component<yandex>()) ads->SkinPlayerAdYandex(cap, wings, skin);
}

void Shop::ExitFromShop() {
    if (ExitToGame) {
        // Cleared before the load because the flag outlives the scene; left set, it would send a
        // later exit to "Main" instead of closing the overlay.
        ExitToGame = false;
        if (::SceneManagerCustom* loader = SceneManagerCustom.get()) loader->loadSceneByName("Main");
        return;
    }
    SetActive(CanvasShop, false);
    SetActive(CameraShop, false);
    SetActive(ModelDemonstration, false);
    SetActive(GameUI, true);
    // Undoes the unlocking done on entry. The canvas is already off by now, so fixed_update does
    // not free the cursor again.
    LockCursorOnDesktop();
}
