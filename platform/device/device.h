#pragma once
// Facts about the device the game runs on, and the few things it asks of it: the local clock,
// opening a link, quitting. On desktop the touch flag is a setting (--touch) and the system
// language comes from the environment's locale (LC_ALL, LC_MESSAGES, LANG: the first one set
// and not empty) unless overridden (--lang).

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
    /// A desktop device, headless, with the language read from the environment.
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
    /// Sets the language from an ISO 639-1 code ("ru", "tr", "en", "uk", ...; any case; a locale
    /// such as "pt_BR" also works). False, and the language unchanged, for an unknown code.
    bool set_language_code(std::string_view code);
    /// Maps an ISO code or a locale string ("ru_RU.UTF-8", "sr@latin", "pt-BR") to the English
    /// language name; "C", "POSIX" and "" are English; "Unknown" when unknown.
    static std::string language_name_for(std::string_view code_or_locale);
    /// The locale that names the language: LC_ALL, else LC_MESSAGES, else LANG ("" when none is set).
    static std::string locale_from_environment();

    /// The local date and time (localtime_r); fixed while a fake time is set (tests).
    local_time now() const;
    void set_fake_now(std::optional<local_time> t) { fake_now_ = t; }

    /// Opens `url` in the system browser with SDL_OpenURL, only for is_web_link addresses; never
    /// through a shell. A headless device logs "open_url: <url>" instead and gives false; a refused
    /// address logs a line without the address and gives false.
    bool open_url(std::string_view url);
    /// Headless (the default): open_url only logs. The windowed frame loop turns it off.
    void set_headless(bool on) { headless_ = on; }
    bool headless() const { return headless_; }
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

/// True for "http://..." and "https://..." addresses (scheme in any case) with a host, at most
/// 8 KiB long, without spaces, control characters or the characters <>"\`{}|^.
bool is_web_link(std::string_view url);

}  // namespace engine
