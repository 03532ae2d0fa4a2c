// The system language: locale strings and ISO 639 codes to English language names.

#include <algorithm>
#include <iterator>
#include <cstdlib>
#include <string_view>

#include "platform/device/device.h"

namespace engine {
namespace {

// One row of the table. Both views point at string literals, so lookup can return a name that
// stays valid for the whole run.
struct language_entry {
    std::string_view code;
    std::string_view name;
};

// ISO 639-1 codes (and the few legacy or three-letter codes glibc locales use), sorted by code.
constexpr language_entry languages[] = {
    {"af", "Afrikaans"},  {"am", "Amharic"},     {"ar", "Arabic"},        {"as", "Assamese"},
    {"az", "Azerbaijani"}, {"be", "Belarusian"}, {"bg", "Bulgarian"},     {"bn", "Bengali"},
    {"bo", "Tibetan"},    {"br", "Breton"},      {"bs", "Bosnian"},       {"ca", "Catalan"},
    {"cs", "Czech"},      {"cy", "Welsh"},       {"da", "Danish"},        {"de", "German"},
    {"dz", "Dzongkha"},   {"el", "Greek"},       {"en", "English"},       {"eo", "Esperanto"},
    {"es", "Spanish"},    {"et", "Estonian"},    {"eu", "Basque"},        {"fa", "Persian"},
    {"fi", "Finnish"},    {"fil", "Filipino"},   {"fo", "Faroese"},       {"fr", "French"},
    {"fy", "Frisian"},    {"ga", "Irish"},       {"gd", "Gaelic"},        {"gl", "Galician"},
    {"gu", "Gujarati"},   {"ha", "Hausa"},       {"he", "Hebrew"},        {"hi", "Hindi"},
    {"hr", "Croatian"},   {"ht", "Haitian"},     {"hu", "Hungarian"},     {"hy", "Armenian"},
    {"id", "Indonesian"}, {"ig", "Igbo"},        {"in", "Indonesian"},    {"is", "Icelandic"},
    {"it", "Italian"},    {"iw", "Hebrew"},      {"ja", "Japanese"},      {"jv", "Javanese"},
    {"ka", "Georgian"},   {"kk", "Kazakh"},      {"km", "Khmer"},         {"kn", "Kannada"},
    {"ko", "Korean"},     {"ku", "Kurdish"},     {"ky", "Kyrgyz"},        {"la", "Latin"},
    {"lb", "Luxembourgish"}, {"lo", "Lao"},      {"lt", "Lithuanian"},    {"lv", "Latvian"},
    {"mg", "Malagasy"},   {"mi", "Maori"},       {"mk", "Macedonian"},    {"ml", "Malayalam"},
    {"mn", "Mongolian"},  {"mr", "Marathi"},     {"ms", "Malay"},         {"mt", "Maltese"},
    {"my", "Burmese"},    {"nb", "Norwegian"},   {"ne", "Nepali"},        {"nl", "Dutch"},
    {"nn", "Norwegian"},  {"no", "Norwegian"},   {"pa", "Punjabi"},       {"pl", "Polish"},
    {"ps", "Pashto"},     {"pt", "Portuguese"},  {"ro", "Romanian"},      {"ru", "Russian"},
    {"si", "Sinhala"},    {"sk", "Slovak"},      {"sl", "Slovenian"},     {"so", "Somali"},
    {"sq", "Albanian"},   {"sr", "Serbian"},     {"sv", "Swedish"},       {"sw", "Swahili"},
    {"ta", "Tamil"},      {"te", "Telugu"},      {"tg", "Tajik"},         {"th", "Thai"},
    {"tk", "Turkmen"},    {"tl", "Tagalog"},     {"tr", "Turkish"},       {"tt", "Tatar"},
    {"uk", "Ukrainian"},  {"ur", "Urdu"},        {"uz", "Uzbek"},         {"vi", "Vietnamese"},
    {"xh", "Xhosa"},      {"yi", "Yiddish"},     {"yo", "Yoruba"},        {"zh", "Chinese"},
    {"zu", "Zulu"},
};
// The binary search in lookup needs this order, so a row put in the wrong place stops the build. A
// longer code follows its own prefix: "fi", "fil", "fo". Equal neighbours would pass this check,
// and lookup would then find the first of them.
static_assert(std::is_sorted(std::begin(languages), std::end(languages),
                             [](const language_entry& a, const language_entry& b) { return a.code < b.code; }));

// The language part of a locale or tag, lower-cased: "pt_BR.UTF-8@euro" -> "pt", "zh-Hant" -> "zh".
std::string language_part(std::string_view s) {
    // With no separator, end is npos and substr takes the whole string; a leading separator gives
    // an empty code.
    std::size_t end = s.find_first_of("_-.@");
    std::string code(s.substr(0, end));
    // Only A to Z are changed, by hand, so the result does not depend on the C locale and other
    // bytes pass through as they are.
    std::transform(code.begin(), code.end(), code.begin(), [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return code;
}

// Expects a code already lower-cased by language_part and gives an empty view when the table lacks
// it.
std::string_view lookup(std::string_view code) {
    auto it = std::lower_bound(std::begin(languages), std::end(languages), code,
                               [](const language_entry& e, std::string_view c) { return e.code < c; });
    // lower_bound stops at the first code not less than the one asked for, which need not be a
    // match: "ab" lands on "af" and is turned down here, while "zz" runs off the end.
    return it != std::end(languages) && it->code == code ? it->name : std::string_view{};
}

}  // namespace

std::string device::language_name_for(std::string_view code_or_locale) {
    std::string code = language_part(code_or_locale);
    // The encoding is already cut off and the case lowered, so "C.UTF-8" arrives as "c" and
    // "POSIX" as "posix". Neither is in the table, so without this line they would come out as
    // "Unknown".
    if (code.empty() || code == "c" || code == "posix") return "English";
    std::string_view name = lookup(code);
    return name.empty() ? "Unknown" : std::string(name);
}

std::string device::locale_from_environment() {
    // A variable set to an empty string counts as unset: LC_ALL="" with LANG="ru_RU.UTF-8" gives
    // the latter when LC_MESSAGES is unset. The text is copied into the returned string, so later
    // changes to the environment do not touch it.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && v[0] != '\0') return v;
    return {};
}

// Goes straight to lookup, without the English fallback of language_name_for: "C", "POSIX" and an
// empty string give false here and keep the current language.
bool device::set_language_code(std::string_view code) {
    std::string_view name = lookup(language_part(code));
    if (name.empty()) return false;
    language_ = name;
    return true;
}

}  // namespace engine
