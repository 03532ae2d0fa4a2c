/*
 * Answers for the local clock, the system language and web links, with one device held by each
 * world as a service. The device is made on the first call of device::of, which is also when the
 * environment's locale is read.
 */
#include "platform/device/device.h"

#include <ctime>

#include <SDL_error.h>
#include <SDL_misc.h>

#include "platform/core/log.h"

namespace engine {

device::device() : language_(language_name_for(locale_from_environment())) {}

local_time device::now() const {
    if (fake_now_) return *fake_now_;
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return {};
    // tm counts years from 1900 and months from 0: tm_year 125 with tm_mon 0 becomes year 2025,
    // month 1.
    return local_time{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

bool device::open_url(std::string_view url) {
    // This test comes before the headless branch, which logs the address, so a refused address
    // stays out of the log.
    if (!is_web_link(url)) {
        log("open_url refused: not an http or https link");
        return false;
    }
    if (headless_) {
        logf("open_url: ", url);
        return false;
    }
    // SDL starts the desktop's opener directly with the address as one argument; no shell.
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        logf("open_url failed: ", SDL_GetError());
        return false;
    }
    return true;
}

device& device::of(world& w) {
    if (auto* d = w.service<device>()) return *d;
    return w.emplace_service<device>();
}

}  // namespace engine
