#pragma once
// A label's three versions. `TimerTranslateInvoke` seconds of game time after it starts, it
// writes the version of the current language into the text label (screen or world) on its own
// object, so the language service of the first scene has chosen its code by then.

#include <string>
#include <utility>

#include "platform/core/world.h"

class InternationalText : public engine::component {
public:
    std::string _en;
    std::string _ru;
    std::string _tr;
    float TimerTranslateInvoke = 0.1f;

    InternationalText() = default;
    InternationalText(std::string en, std::string ru, std::string tr)
        : _en(std::move(en)), _ru(std::move(ru)), _tr(std::move(tr)) {}

    void start() override;
    /// Shows `_ru` for "ru"/"_ru", `_tr` for "tr"/"_tr" and `_en` for anything else, including no
    /// live language service. Without a label on this object it does nothing.
    void TranslateText();
};
