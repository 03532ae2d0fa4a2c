/*
 * Maps a language code to one of three texts; `Current` sends the live service's code through the
 * same choice as `In`.
 */
#include "shell/LocalText.h"

#include "shell/Language.h"

// Returns a reference to one of its arguments, so the chosen text must outlive the result.
const std::string& PickLanguage(const std::string& code, const std::string& en, const std::string& ru,
                                const std::string& tr) {
    if (code == "ru" || code == "_ru") return ru;
    if (code == "tr" || code == "_tr") return tr;
    return en;
}

const std::string& LocalText::In(const std::string& code) const { return PickLanguage(code, en, ru, tr); }

const std::string& LocalText::Current() const {
    static const std::string english = "en";
    return In(Language::Instance ? Language::Instance->CurrentLanguage : english);
}
