/*
 * Builds the scene that sets up the persistent services, names the hub as the scene to load, and
 * shows the title and a loading line meanwhile.
 */
#include "content/scenes/scenes.h"
#include "content/templates/ui_parts.h"
#include "platform/ui/image.h"
#include "shell/LoadSceneOnStart.h"

namespace content {

void build_boot(engine::world& w) {
    add_persistent_services(w);
    w.create_object("BootLoader").add_component<LoadSceneOnStart>().SceneName = hub_scene;

    // What shows until the hub is in.
    engine::object& screen = AddScreenCanvas(w, "BootScreen");
    // Backdrop and column are siblings under the screen, so the column's layout arranges the two
    // labels and leaves the backdrop alone.
    engine::object& backdrop = w.create_object("Background", &screen);
    Fill(backdrop);
    backdrop.add_component<engine::ui::image>(palette::backdrop);
    engine::object& column = w.create_object("Column", &screen);
    Fill(column);
    AddColumn(column, 12);
    AddLabel(w, column, "TitleText", {"Survival challenge", "Испытание на выживание", "Hayatta kalma yarışması"},
             {900, 96}, 64);
    AddLabel(w, column, "LoadingText", {"Loading...", "Загрузка...", "Yükleniyor..."}, {600, 48}, 30);
}

}  // namespace content
