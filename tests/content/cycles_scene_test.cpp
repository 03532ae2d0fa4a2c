// The cycle-test circuit as the game builds it, left to the clock: the guards aim at the failed
// bots where they are, and a shot bot stays where it fell.

#include <map>

#include "challenge/bots/BotSecurity.h"
#include "challenge/cycle_tests/BotCycleTests.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

class CyclesScene : public ContentTest {};

TEST_F(CyclesScene, GuardsAimAtTheFailedBotAndItStopsWhereItDies) {
    Boot();
    ASSERT_TRUE(w->load_scene_now("CyclesTests"));
    std::map<const BotCycleTests*, engine::vec3> fell;  // where each bot was when it died
    std::map<const BotSecurity*, const BotCommon*> handedOut;
    int aimed = 0;
    for (int frame = 0; frame < 30 * 95; ++frame) {
        Step();
        // In the frame a guard is handed a victim, he aims at where that bot is.
        for (BotSecurity* guard : w->find_components<BotSecurity>()) {
            auto* victim = dynamic_cast<BotCycleTests*>(guard->BotCycleTests.get());
            if (!victim || !guard->toLookPos || handedOut[guard] == victim) continue;
            handedOut[guard] = victim;
            ++aimed;
            EXPECT_LT(engine::distance(*guard->toLookPos, victim->BotWrapper->transform().position()), 0.5f)
                << guard->object().name() << " aims away from " << victim->object().name();
        }
        for (BotCycleTests* bot : w->find_components<BotCycleTests>())
            if (bot->IsDead() && !fell.contains(bot)) fell[bot] = bot->BotWrapper->transform().position();
    }
    ASSERT_FALSE(fell.empty()) << "nobody was shot";
    EXPECT_GT(aimed, 0);
    for (const auto& [bot, at] : fell)
        EXPECT_LT(engine::distance(bot->BotWrapper->transform().position(), at), 0.05f)
            << bot->object().name() << " slid on after its death";
}

}  // namespace
}  // namespace content_test
