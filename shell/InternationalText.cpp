/*
 * Once, after a delay counted from start, picks the text for the current language and writes it to
 * the object's label.
 */
#include "shell/InternationalText.h"

#include "platform/render/world_text.h"
#include "platform/ui/text.h"
#include "shell/Language.h"
#include "shell/LocalText.h"

void InternationalText::start() { invoke(&InternationalText::TranslateText, TimerTranslateInvoke); }

void InternationalText::TranslateText() {
    const std::string code = Language::Instance ? Language::Instance->CurrentLanguage : std::string();
    const std::string* chosen = &PickLanguage(code, _en, _ru, _tr);
    // The two kinds of label are handled independently, so the object may carry either, both or
    // neither.
    if (auto* label = object().get_component<engine::ui::text>()) label->set(*chosen);
    if (auto* sign = object().get_component<engine::world_text>()) sign->set_text(*chosen);
}
