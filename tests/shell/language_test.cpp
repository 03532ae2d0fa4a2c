// The text language: the code from the system language, and labels that translate themselves.

#include "platform/device/device.h"
#include "platform/ui/text.h"
#include "shell/InternationalText.h"
#include "shell/Language.h"
#include "tests/shell/shell_fixture.h"

namespace shell_test {
namespace {

class LanguageTest : public ShellTest {
protected:
    /// A scene with the language service (unless `withService` is false) and one label.
    engine::ui::text& OpenScene(const char* languageCode, bool withService = true) {
        // Every call starts a new world, so a label returned earlier must not be used after the
        // next call.
        NewWorld();
        // Comes before the load, because the language service takes its code from the device when
        // it starts.
        EXPECT_TRUE(engine::device::of(*w).set_language_code(languageCode)) << languageCode;
        w->register_scene("Menu", [withService](engine::world& s) {
            if (withService) s.create_object("Language").add_component<Language>();
            engine::object& o = s.create_object("Label");
            // The placeholder shows whether a label has been translated yet. The texts on the next
            // line are in the order English, Russian, Turkish.
            o.add_component<engine::ui::text>("editor text");
            o.add_component<InternationalText>("Back", "Назад", "Geri");
        });
        EXPECT_TRUE(w->load_scene_now("Menu"));
        return *w->find("Label")->get_component<engine::ui::text>();
    }
};

TEST_F(LanguageTest, SystemLanguageChoosesTheTexts) {
    struct Case {
        const char* code;
        const char* language;
        const char* shown;
    };
    // Ukrainian and Belarusian systems get the Russian texts; German stands for the languages
    // without texts of their own, which get English.
    for (const Case& c : {Case{"ru", "ru", "Назад"}, Case{"uk", "ru", "Назад"}, Case{"be", "ru", "Назад"},
                          Case{"tr", "tr", "Geri"}, Case{"de", "en", "Back"}, Case{"en", "en", "Back"}}) {
        engine::ui::text& label = OpenScene(c.code);
        // Labels translate themselves a short while after the start, so the text is read only
        // after 0.2 s.
        Run(0.2f);
        ASSERT_TRUE(Language::Instance);
        EXPECT_EQ(Language::Instance->CurrentLanguage, c.language) << c.code;
        EXPECT_EQ(label.get(), c.shown) << c.code;
    }
}

TEST_F(LanguageTest, WithoutALanguageServiceLabelsShowEnglish) {
    // The device is set to Russian on purpose: without the service a label must not ask the device
    // itself.
    engine::ui::text& label = OpenScene("ru", false);
    Run(0.2f);
    EXPECT_EQ(label.get(), "Back");
}

TEST_F(LanguageTest, LabelWaitsForScaledTime) {
    engine::ui::text& label = OpenScene("tr");
    // Stopped before the first Step, so none of the delay has passed yet. The 60 steps that follow
    // must not count towards it.
    w->time().set_time_scale(0);
    Step(60);
    EXPECT_EQ(label.get(), "editor text");
    w->time().set_time_scale(1);
    Step(2);  // 0.067 s
    EXPECT_EQ(label.get(), "editor text");
    // Four steps make 0.133 s of scaled time, so the delay lies between 0.067 and 0.133 s.
    Step(2);
    EXPECT_EQ(label.get(), "Geri");
}

TEST_F(LanguageTest, UnknownCodesAndMissingLabelFallBack) {
    engine::ui::text& label = OpenScene("en");
    // Lets the label's own delayed translation finish first, so that it cannot overwrite the texts
    // set in the loop.
    Run(0.2f);
    auto* texts = w->find("Label")->get_component<InternationalText>();
    // The codes with an underscore have to work as well as the plain "ru" and "tr" the service
    // sets itself.
    for (const char* code : {"_ru", "_tr", "_en", "", "fr"}) {
        Language::Instance->CurrentLanguage = code;
        texts->TranslateText();
        // Copied into a string so that the comparisons below look at the text and not at pointers.
        const std::string c = code;
        EXPECT_EQ(label.get(), c == "_ru" ? "Назад" : c == "_tr" ? "Geri" : "Back") << code;
    }
    engine::object& bare = w->create_object("NoLabel");
    bare.add_component<InternationalText>("a", "b", "c").TranslateText();  // nothing to write into
}

}  // namespace
}  // namespace shell_test
