#pragma once
// The text language, a persistent service. The live instance takes its code from the device's
// system language when it starts: Russian, Ukrainian and Belarusian give "ru", Turkish gives
// "tr", any other language keeps the default (`CurrentLanguage` as set at creation, "en").
// The code is chosen once per process and never stored.

#include <string>

#include "platform/core/world.h"

class Language : public engine::component {
public:
    static engine::handle<Language> Instance;
    std::string CurrentLanguage = "en";

    /// The keep-one-instance test, then the code from the system language.
    void start() override;

    /// The code for an English language name, or `fallback` for a language without its own texts.
    static std::string CodeFor(const std::string& systemLanguage, const std::string& fallback);
};
