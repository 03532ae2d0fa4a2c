/*
 * Chooses the language code once at start from the device's system language and publishes it
 * through `Instance`, which `LocalText::Current` reads.
 */
#include "shell/Language.h"

#include "platform/core/single_instance.h"
#include "platform/device/device.h"

engine::handle<Language> Language::Instance;

void Language::start() {
    // A copy that fails the test leaves its code untouched.
    if (!engine::keep_single_instance(Instance, *this)) return;
    CurrentLanguage = CodeFor(engine::device::of(world()).system_language(), CurrentLanguage);
}

std::string Language::CodeFor(const std::string& systemLanguage, const std::string& fallback) {
    if (systemLanguage == "Russian" || systemLanguage == "Ukrainian" || systemLanguage == "Belarusian") return "ru";
    if (systemLanguage == "Turkish") return "tr";
    return fallback;
}
