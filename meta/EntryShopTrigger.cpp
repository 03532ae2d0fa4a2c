/*
 * Both components look up the loader once in start and share one entry function, so walking in and
 * clicking take the same path. Shop::ExitFromShop later reads the flag set here and clears it.
 */
#include "meta/EntryShopTrigger.h"

#include "meta/Shop.h"
#include "platform/physics/collider.h"
#include "platform/ui/button.h"
#include "shell/SceneManagerCustom.h"

namespace {
engine::handle<SceneManagerCustom> Loader(engine::world& w) {
    engine::object* o = w.find("SceneManager");
    return o ? o->get_component<SceneManagerCustom>() : nullptr;
}
}  // namespace

void ShopEntry::EnterLobby(::SceneManagerCustom* loader) {
    // The flag is static, so it belongs to no Shop object and outlives the scene change.
    Shop::ExitToGame = true;
    if (loader) loader->loadSceneByName(LobbyScene);
}

void EntryShopTrigger::start() { SceneManagerCustom = Loader(world()); }

void EntryShopTrigger::on_trigger_enter(engine::collider& other) {
    if (other.object().compare_tag("Player")) ShopEntry::EnterLobby(SceneManagerCustom.get());
}

void ShopIcon::start() {
    SceneManagerCustom = Loader(world());
    if (auto* b = object().get_component<engine::ui::button>()) b->on_click.add(*this, [this] { OnShopClick(); });
}

void ShopIcon::OnShopClick() { ShopEntry::EnterLobby(SceneManagerCustom.get()); }
