// The caption under the places number agrees with the number in each language.

#include <gtest/gtest.h>

#include "challenge/rooms/PlacesCaption.h"

namespace {

// The list goes past twenty because Russian forms follow the last digit, with the teens apart: 21
// takes the form of 1 and 22 that of 2, while 11 and 12 take that of 5.
TEST(PlacesCaption, TakesThePluralFormOfEachLanguage) {
    struct Case {
        int places;
        const char* en;
        const char* ru;
    };
    const Case cases[] = {
        {1, "player per room", "игрок в комнате"},    {2, "players per room", "игрока в комнате"},
        {4, "players per room", "игрока в комнате"},  {5, "players per room", "игроков в комнате"},
        {11, "players per room", "игроков в комнате"}, {12, "players per room", "игроков в комнате"},
        {21, "players per room", "игрок в комнате"},  {22, "players per room", "игрока в комнате"},
    };
    for (const Case& c : cases) {
        const LocalText caption = PlacesCaption(c.places);
        EXPECT_EQ(caption.In("en"), c.en) << c.places;
        EXPECT_EQ(caption.In("ru"), c.ru) << c.places;
        // Turkish keeps one wording for every number, so the text is fixed here and not in the
        // table.
        EXPECT_EQ(caption.In("tr"), "oda başına oyuncu") << c.places;
    }
}

}  // namespace
