#pragma once
// Facts about the device the game runs on, and the few things it asks of it: the local clock,
// opening a link, quitting. On desktop the touch flag is a setting (--touch) and the system
// language comes from the environment's locale (LC_ALL, LC_MESSAGES, LANG) unless overridden.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/world.h"

namespace engine {

/// A broken-down local date and time.
struct local_time {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class device {
public:
    device();

    // Platform facts behind the game's touch-device test.
    bool handheld() const { return handheld_; }
    bool mobile_platform() const { return handheld_; }
    bool web_on_mobile() const { return false; }
    bool android() const { return false; }
    /// "desktop", or "touch" when the touch flag is set.
    std::string platform_name() const { return handheld_ ? "touch" : "desktop"; }
    /// A desktop run that behaves as a touch device (on-screen controls).
    void set_touch(bool on) { handheld_ = on; }

    /// English name of the system language ("English", "Russian", "Ukrainian", "Belarusian",
    /// "Turkish", "German", ...; "Unknown" when it cannot be told).
    const std::string& system_language() const { return language_; }
    /// Sets the language from an ISO 639-1 code ("ru", "tr", "en", "uk", ...). False for an unknown code.
    bool set_language_code(std::string_view code);
    /// Maps an ISO code or a locale string ("ru_RU.UTF-8") to the English language name; "Unknown" when unknown.
    static std::string language_name_for(std::string_view code_or_locale);

    /// The local date and time; fixed while a fake time is set (tests).
    local_time now() const;
    void set_fake_now(std::optional<local_time> t) { fake_now_ = t; }

    /// Opens `url` in the system browser through SDL, only for http:// and https:// addresses
    /// (anything else, or a headless run, logs a line and gives false). Never goes through a shell.
    bool open_url(std::string_view url);
    /// Turns off the real opener: open_url only logs (headless runs, tests).
    void set_headless(bool on) { headless_ = on; }
    /// Asks the frame loop to end after this frame.
    void quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }

    /// The world's device; a desktop device with the environment's language is attached on first use.
    static device& of(world& w);

private:
    bool handheld_ = false;
    bool headless_ = true;
    bool quit_requested_ = false;
    std::string language_;
    std::optional<local_time> fake_now_;
};

/// True for "http://..." and "https://..." addresses without control characters or spaces.
bool is_web_link(std::string_view url);

}  // namespace engine
