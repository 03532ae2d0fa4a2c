#pragma once
// The hub's ways into the lobby "Main_Menu_Tolmar": a trigger volume the player walks into
// (`EntryShopTrigger`) and a button (`ShopIcon`). Both mark the way back to the hub
// (`Shop::ExitToGame`) and have the fade loader on "SceneManager" load the lobby.

#include "platform/core/world.h"
#include "platform/physics/contact_listener.h"

class SceneManagerCustom;

class EntryShopTrigger : public engine::component, public engine::contact_listener {
public:
    engine::handle<::SceneManagerCustom> SceneManagerCustom;

    void start() override;
    void on_trigger_enter(engine::collider& other) override;
};

class ShopIcon : public engine::component {
public:
    engine::handle<::SceneManagerCustom> SceneManagerCustom;

    /// Takes the loader and listens to the button on this object.
    void start() override;
    void OnShopClick();
};

namespace ShopEntry {
inline constexpr const char* LobbyScene = "Main_Menu_Tolmar";
/// Marks the way back and loads the lobby through `loader` (none: nothing is loaded).
void EnterLobby(::SceneManagerCustom* loader);
}  // namespace ShopEntry
