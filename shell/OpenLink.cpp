/*
 * Subscribes to this object's button and hands `Link` to the device on each click.
 */
#include "shell/OpenLink.h"

#include "platform/device/device.h"
#include "platform/ui/button.h"

void OpenLink::start() {
    if (auto* b = object().get_component<engine::ui::button>()) b->on_click.add(*this, [this] { OpenLinkFunc(); });
}

void OpenLink::OpenLinkFunc() { engine::device::of(world()).open_url(Link); }
