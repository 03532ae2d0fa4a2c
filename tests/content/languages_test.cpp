// Every text a player reads is in the player's language: each scene is played for a few seconds
// in English and, with the same seed, in Russian and in Turkish, and a visible label that shows
// the same words in both runs is a text that nobody translated.

#include <cctype>
#include <map>
#include <set>

#include "content/register.h"
#include "platform/device/device.h"
#include "platform/render/world_text.h"
#include "platform/ui/text.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

// Words a player reads the same in every language: key names and the shop's coin mark.
const std::set<std::string> kSameInEveryLanguage = {"WASD", "Space", "E", "C"};

bool HasWords(const std::string& text) {
    int run = 0;
    for (unsigned char ch : text) {
        run = std::isalpha(ch) ? run + 1 : 0;
        if (run >= 2) return true;
    }
    return false;
}

using Labels = std::map<std::string, std::string>;  // path -> text

Labels VisibleLabels(const engine::world& w) {
    Labels out;
    w.visit(false, [&](const engine::object& o) {
        if (!o.active_in_hierarchy()) return false;
        const std::string* text = nullptr;
        if (const auto* t = o.get_component<engine::ui::text>(); t && t->enabled()) text = &t->get();
        else if (const auto* s = o.get_component<engine::world_text>(); s && s->enabled()) text = &s->text();
        if (text && HasWords(*text) && !kSameInEveryLanguage.count(*text)) out[o.path()] = *text;
        return false;
    });
    return out;
}

class LanguagesTest : public ContentTest, public ::testing::WithParamInterface<std::string> {
protected:
    // The labels seen at each moment of a seeded run of `scene` in `language`.
    std::vector<Labels> Play(const std::string& scene, const char* language, const std::vector<float>& moments) {
        NewWorld();
        engine::device::of(*w).set_language_code(language);
        std::vector<Labels> seen;
        if (!w->load_scene_now(scene)) return seen;
        float at = 0;
        for (float m : moments) {
            Run(m - at);
            at = m;
            seen.push_back(VisibleLabels(*w));
        }
        return seen;
    }
};

TEST_P(LanguagesTest, NoLabelStaysEnglishInRussianOrTurkish) {
    // During the intro (titles, goal lines) and in play.
    const std::vector<float> moments = {1.0f, 2.5f, 6.0f};
    const std::string& scene = GetParam();
    const std::vector<Labels> english = Play(scene, "en", moments);
    std::string untranslated;
    for (const char* language : {"ru", "tr"}) {
        const std::vector<Labels> other = Play(scene, language, moments);
        ASSERT_EQ(other.size(), english.size()) << scene;
        for (std::size_t i = 0; i < other.size(); ++i)
            for (const auto& [path, text] : other[i])
                if (auto it = english[i].find(path); it != english[i].end() && it->second == text)
                    untranslated += "\n  " + std::string(language) + ", " + std::to_string(moments[i]) + " s, " +
                                    path + ": \"" + text + "\"";
    }
    EXPECT_TRUE(untranslated.empty()) << scene << ": labels left in English:" << untranslated;
}


INSTANTIATE_TEST_SUITE_P(EveryScene, LanguagesTest, ::testing::ValuesIn(PlayedScenes()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
}  // namespace content_test
