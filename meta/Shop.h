#pragma once
// The walk-in shop of the lobby: a trigger zone that, when the player walks in, shows the shop
// canvas, the shop camera and the showcase model. Three carousels step through the caps, wings
// and skins on the model (each child of `CapsArr`, `WingsArr` and `SkinsArr` is one item with an
// `ItemShop`); the price line is the sum of the shown items' prices (0 for an owned item). The
// select button asks the ads hub (the object tagged "yandex", when there is one) for the skin
// video with the three shown names; the hub refuses within 70 s of the last one. The exit leaves
// for the hub "Main" when the lobby was entered from there (`ExitToGame`), else closes the shop.

#include <vector>

#include "platform/core/world.h"
#include "platform/physics/contact_listener.h"

class SceneManagerCustom;
namespace engine::ui {
class text;
}

class Shop : public engine::component, public engine::contact_listener {
public:
    /// Set by the hub's two ways into the lobby; cleared by the exit that uses it.
    static bool ExitToGame;

    engine::handle<engine::object> ModelDemonstration;
    engine::handle<engine::object> CanvasShop;
    engine::handle<engine::object> CameraShop;
    engine::handle<engine::object> CapsArr, WingsArr, SkinsArr;
    int ActualMaterialSkin = 0, ActualCap = 0, ActualWings = 0;
    /// Model parts (each with a mesh renderer) that take the shown skin's material.
    std::vector<engine::handle<engine::object>> DetailsForMaterialView;
    engine::handle<engine::ui::text> TextPlayerBalance, TextBuyPrice;
    /// The lobby's own interface, hidden while the shop is open.
    engine::handle<engine::object> GameUI;
    int BuyPrice = 0;
    int CapPrice = 0, WingsPrice = 0, SkinPrice = 0;
    engine::handle<::SceneManagerCustom> SceneManagerCustom;

    /// 1 steps forward, any other value back; the ends wrap round.
    void ChangeItemCap(int directionOperation);
    void ChangeItemWings(int directionOperation);
    void ChangeSkinPlayer(int directionOperation);
    void SelectItems();
    void ExitFromShop();
    void ResetPrices() { CapPrice = WingsPrice = SkinPrice = 0; }
    int AllPrice() const { return CapPrice + WingsPrice + SkinPrice; }
    void ActualizationSkin() {}

    void on_enable() override { RefreshBalance(); }
    void start() override;
    void fixed_update() override;
    void on_trigger_enter(engine::collider& other) override;
    void on_trigger_exit(engine::collider& other) override;

private:
    void RefreshBalance();
    /// Steps a cap or wings carousel whose index is `index`; returns the new price.
    int StepCarousel(engine::object* carousel, int& index, int directionOperation);
    void ShowPriceLine();
    void LockCursorOnDesktop();
};
