#include "tests/content/run/cookie_driver.h"

#include <set>
#include <string>

#include "challenge/cookie/CookieNewScript.h"
#include "challenge/cookie/GameCookie.h"

namespace run_test {
namespace {

class Contestant : public LevelDriver {
public:
    explicit Contestant(engine::world& w) : w_(w) {}

    void Frame(Hands& hands) override {
        if (!IntroOver(w_) || hands.Clicking()) return;
        // The cookie on show; its groove segments are the dark pieces round the shape (the kind
        // of a piece is what its colour tells the player).
        GameCookie* cookie = w_.find_component<GameCookie>();
        if (!cookie) return;
        for (std::size_t i = 0; i < cookie->object().child_count(); ++i) {
            engine::object* piece = cookie->object().child(i);
            auto* kind = piece->get_component<CookieNewScript>();
            const std::string key = cookie->object().name() + "/" + piece->name();
            if (!kind || kind->ValueObjectPuzzle != StateSelected::WinPuzzle || tapped_.count(key)) continue;
            if (hands.ClickWorld(piece->transform().position())) tapped_.insert(key);
            return;
        }
    }

private:
    engine::world& w_;
    std::set<std::string> tapped_;
};

}  // namespace

std::unique_ptr<LevelDriver> CookieContestant(engine::world& w) { return std::make_unique<Contestant>(w); }

}  // namespace run_test
