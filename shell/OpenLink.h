#pragma once
// A link button: a click opens `Link` in the system browser (only http and https addresses
// open; a headless run logs "open_url: <address>" instead). On an object without a button it
// does nothing.

#include <string>

#include "platform/core/world.h"

class OpenLink : public engine::component {
public:
    std::string Link;

    /// Listens to the button on this object, if there is one.
    void start() override;
    void OpenLinkFunc();
};
