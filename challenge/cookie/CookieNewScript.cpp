/*
 * Turns a tap on a piece into a sound, a count on the parent cookie and a push. The piece knows
 * only its cookie; it reaches the crunch sound and the player through the cookie's level
 * controller, so a missing link there silences the sound or spares the player but does not stop
 * the push.
 */
#include "challenge/cookie/CookieNewScript.h"

#include "challenge/cookie/CookieGameController.h"
#include "challenge/cookie/GameCookie.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigid_body.h"
#include "player/Player.h"

namespace {
const LocalText kCookieBroke{"The cookie broke", "Печенье раскололось", "Kurabiye kırıldı"};
const engine::vec3 kPush{3, 0, 3};
}

void CookieNewScript::start() {
    if (const engine::object* parent = object().parent()) _gameCookie = parent->get_component<GameCookie>();
}

void CookieNewScript::on_pointer_down() {
    // Played before the kind is looked at, so neutral pieces are heard as well.
    PlayCrunch();
    GameCookie* cookie = _gameCookie.get();
    switch (ValueObjectPuzzle) {
        case StateSelected::LosePuzzle:
            if (cookie) {
                // Counted first, because CheckResult compares the totals as they stand.
                ++cookie->CountValueLose;
                cookie->CheckResult();
                if (CookieGameController* level = cookie->_cookieGameController.get())
                    if (Player* p = level->Player.get()) p->ShowDieEffectGreenLight(kCookieBroke);
            }
            break;
        case StateSelected::WinPuzzle:
            if (cookie) {
                ++cookie->CountValueWin;
                cookie->CheckResult();
            }
            break;
        default:
            // A neutral piece leaves here and stays in place, neither pushed nor destroyed.
            return;
    }
    PushAway();
    object().destroy(DestroyDelay);
}

void CookieNewScript::PlayCrunch() {
    const GameCookie* cookie = _gameCookie.get();
    const CookieGameController* level = cookie ? cookie->_cookieGameController.get() : nullptr;
    engine::audio_source* sound = level ? level->HrustSound.get() : nullptr;
    if (!sound) return;
    sound->set_pitch(random().range(MinPitch, MaxPitch));
    sound->play();
}

void CookieNewScript::PushAway() {
    auto* body = object().get_component<engine::rigid_body>();
    if (!body) return;
    // The collider turns convex before the body turns dynamic, as physics engines commonly want
    // convex shapes on moving bodies. The impulse comes last because a kinematic body does not
    // react to forces.
    if (auto* mesh = object().get_component<engine::mesh_collider>()) mesh->convex = true;
    body->is_kinematic = false;
    body->add_force(kPush, engine::force_mode::impulse, engine::force_space::self);
}
