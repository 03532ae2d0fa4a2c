#pragma once
// A text in the game's three languages, for labels that a component writes while it runs (the
// labels a scene sets once carry an `InternationalText` instead).

#include <string>

struct LocalText {
    std::string en, ru, tr;

    /// The text for a language code: "ru"/"_ru" Russian, "tr"/"_tr" Turkish, any other English.
    const std::string& In(const std::string& code) const;
    /// The text in the live `Language`'s code; English while there is none.
    const std::string& Current() const;
};

/// The one of three texts that `code` picks, as `LocalText::In` does.
const std::string& PickLanguage(const std::string& code, const std::string& en, const std::string& ru,
                                const std::string& tr);
