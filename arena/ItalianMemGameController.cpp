/*
 * Runs the arena as a cycle of states held in `roundState`: "free_time", "present_memes",
 * "choose", "fight" and back. `late_update` runs the step of the current state; timers end the
 * free time, the choice and a drawn fight, while the routine `PresentMemes` ends the presentation
 * and `CheckGameEnd` ends a won fight. The two team lists hold the fighters still in play and
 * decide the winner. They are filled in `StartFight` and emptied on the first frame of the next
 * free time.
 */
#include "arena/ItalianMemGameController.h"

#include <algorithm>
#include <cstdio>

#include "ads/AdTimerCanvasForSearch.h"
#include "arena/BotItalianAnimal.h"
#include "arena/MemeDraw.h"
#include "arena/MoneyControllerItalianAnimals.h"
#include "arena/WithHealth.h"
#include "platform/analytics/analytics.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/Player.h"
#include "shell/InternationalText.h"

namespace {
constexpr float kTranslateDelay = 2;
constexpr float kPresentationLead = 2;
constexpr float kAdScreenDelay = 3;

// Yields an empty handle when the object or its component is absent; the users of these handles
// test them first.
template <class T>
engine::handle<T> On(engine::world& w, const char* name) {
    engine::object* o = w.find(name);
    return o ? engine::handle<T>(o->get_component<T>()) : engine::handle<T>();
}

void SetActive(const engine::handle<engine::object>& o, bool on) {
    if (engine::object* p = o.get()) p->set_active(on);
}

void Play(const engine::handle<engine::audio_source>& s) {
    if (engine::audio_source* a = s.get()) a->play();
}

// Pads to five characters with two decimals: 7.5 becomes "07.50", while 123.456 becomes "123.46"
// and is simply longer.
std::string TimerFormat(float seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%05.2f", static_cast<double>(seconds));
    return buffer;
}

Player* PlayerOf(const engine::handle<engine::object>& o) { return o ? o->get_component<Player>() : nullptr; }
}  // namespace

void ItalianMemGameController::start() {
    engine::world& w = world();
    FightBeginFrom = w.find("FightBeginFrom");
    TimerText = On<engine::ui::text>(w, "TimerText");
    BlueTimeSpriteImage = On<engine::ui::image>(w, "BlueTimeSpriteImage");
    RedTimeSpriteImage = On<engine::ui::image>(w, "RedTimeSpriteImage");
    GongSound = On<engine::audio_source>(w, "GongSound");
    ButtonSound = On<engine::audio_source>(w, "ButtonSound");
    WinSound = On<engine::audio_source>(w, "WinSound");
    ClockSound = On<engine::audio_source>(w, "ClockSound");
    // Only logged: the round still runs without the template, and each place that spawns bots
    // checks for it again.
    if (!w.has_template(BotTemplate)) engine::logf("ItalianMemGameController: no template '", BotTemplate, "'");
    RedTeamPlaceTrigger = w.find("RedTeamPlaceTrigger");
    BlueTeamPlaceTrigger = w.find("BlueTeamPlaceTrigger");
    RedTeamSpawn = w.find("RedTeamSpawn");
    BlueTeamSpawn = w.find("BlueTeamSpawn");
    WallGameArena = w.find("Cube.015");
    SetActive(WallGameArena, false);
    playerObject = w.find("Player");
    SalutParticles = On<engine::particle_system>(w, "SalutParticles");
    RedWinsText = w.find("RedWinsText");
    BlueWinsText = w.find("BlueWinsText");
    DrawWinsText = w.find("DrawWinsText");
    freeArea = w.find("FreeAreForBotsCollider");
    wallet = w.find_component<MoneyControllerItalianAnimals>();
    auto* adScreen = w.find_component<AdTimerCanvasForSearch>(true);
    AdTimer = engine::handle<engine::object>(adScreen ? &adScreen->object() : nullptr);
    yandexScript = engine::handle<yandex>(w.find_component<yandex>(true));

    for (auto* caption : {&RedWinsText, &BlueWinsText, &DrawWinsText}) SetActive(*caption, false);
    engine::analytics::analytics::of(w).initialise();
    invoke(&ItalianMemGameController::InvokeStart, kTranslateDelay);
}

void ItalianMemGameController::InvokeStart() {
    for (const auto& h : TranslateOnStart)
        if (InternationalText* t = h.get()) t->TranslateText();
}

void ItalianMemGameController::late_update() {
    if (roundState == "free_time")
        FreeTimeStep();
    else if (roundState == "present_memes") {
        // The state stays "present_memes" until the routine finishes, many frames later. Without
        // this flag each of those frames would draw new memes and start another routine.
        if (presentMemesStarted) return;
        GetRandomMemes();
        start_routine(PresentMemes());
        presentMemesStarted = true;
    } else if (roundState == "choose")
        ChooseStep();
    else if (roundState == "fight")
        FightStep();
}

engine::bounds ItalianMemGameController::ZoneBounds(const engine::object* zone) {
    // A missing zone or collider gives default-constructed bounds, so callers need no null check
    // of their own.
    const engine::collider* c = zone ? zone->get_component<engine::collider>() : nullptr;
    return c ? c->world_bounds() : engine::bounds{};
}

// Each axis is drawn independently, so the point can lie at any height inside the box, not just on
// its floor.
engine::vec3 ItalianMemGameController::RandomPointInBounds(const engine::bounds& b, engine::random& random) {
    const engine::vec3 lo = b.min(), hi = b.max();
    const float x = random.range(lo.x, hi.x);
    const float y = random.range(lo.y, hi.y);
    const float z = random.range(lo.z, hi.z);
    return {x, y, z};
}

void ItalianMemGameController::FreeTimeStep() {
    // Runs on the first frame of each free time only; the flag is cleared again when the state is
    // left.
    if (!FreeTimeWasStarted) {
        SetActive(FightBeginFrom, false);
        if (engine::ui::text* t = TimerText.get()) t->object().set_active(false);
        FreeTimeWasStarted = true;
        for (auto* list : {&RedTeamBots, &BlueTeamBots})
            for (const auto& h : *list)
                if (WithHealth* f = h.get(); f && !f->isPlayer) world().destroy(f->object());
        // Cleared after the loop, since the lists are the way to find the bots that have to go.
        RedTeamBots.clear();
        BlueTeamBots.clear();
        if (world().has_template(BotTemplate)) {
            const engine::bounds area = ZoneBounds(freeArea.get());
            // These bots keep their default mode without attacks, so they roam the area and join
            // no team list.
            for (int i = 0; i < FreeTimeBots; ++i)
                world().instantiate(BotTemplate, RandomPointInBounds(area, random()), engine::quat_identity);
        }
    }
    FreeStateTimer += time().delta_time();
    if (FreeStateTimer < FreeTimeSeconds) return;
    FreeStateTimer = 0;
    roundState = "present_memes";
    // Prepares the next round: a death from here on counts against the win reward, and the two
    // flags let the one-time parts run again.
    PlayerWasDie = false;
    FreeTimeWasStarted = false;
    presentMemesStarted = false;
}

void ItalianMemGameController::GetRandomMemes() {
    const auto draw = DrawMemes(static_cast<int>(Memes.size()), WasSelectedMemesIndex, random());
    // With nothing to draw from, both teams keep the memes they had before.
    if (!draw) {
        engine::log("ItalianMemGameController: the meme pool is empty, no memes drawn");
        return;
    }
    // The draw returns positions in `Memes`, so that list's order must match the indices stored in
    // `WasSelectedMemesIndex`.
    BlueTeamMemItem = Memes[static_cast<std::size_t>(draw->blue)];
    RedTeamMemItem = Memes[static_cast<std::size_t>(draw->red)];
    engine::logf("ItalianMemGameController: red ", RedTeamMemItem.MemeName, ", blue ", BlueTeamMemItem.MemeName);
}

engine::routine ItalianMemGameController::PresentMemes() {
    // The result of the last fight stays on screen through the whole free time and is removed
    // here.
    for (auto* caption : {&RedWinsText, &BlueWinsText, &DrawWinsText}) SetActive(*caption, false);
    Play(GongSound);
    if (Player* p = PlayerOf(playerObject)) p->TransformToDefault();
    co_await engine::wait_seconds{kPresentationLead};

    // Red is presented first, then blue, each for the length of its voice. With clips of 3 and 4 s
    // the choice opens about 9 s after the gong, counting the 2 s lead.
    for (const MemItem* meme : {&RedTeamMemItem, &BlueTeamMemItem}) {
        // The loop points at the two members themselves, so comparing addresses tells which board
        // belongs to the meme.
        engine::ui::image* board = (meme == &RedTeamMemItem ? RedTimeSpriteImage : BlueTimeSpriteImage).get();
        if (board) board->set_sprite(meme->MemeImage);
        engine::audio_source* voice = meme->MemeAudio.get();
        if (voice) voice->play();
        // A meme without a voice is shown without a pause.
        const float length = voice ? voice->clip_length() : 0.0f;
        if (length > 0) co_await engine::wait_seconds{length};
    }

    // There is no wait between here and the end, so the first `ChooseStep` already finds the timer
    // set and the bots sent off.
    roundState = "choose";
    _fightBeginAfterTimer = ChooseSeconds;
    Play(ClockSound);
    bots.clear();
    const engine::object* exit = world().find("BotEnterToSceneTrigger");
    for (BotItalianAnimal* bot : world().find_components<BotItalianAnimal>()) {
        bots.emplace_back(bot);
        // The bots pick no roaming points while the state is "choose", so this destination holds
        // until they reach the exit volume.
        if (engine::nav_agent* a = bot->agent.get(); a && exit) a->set_destination(exit->transform().position());
    }
}

// Shows the remaining time and starts the fight in the frame in which it runs out. The timer text
// stays active afterwards and is used by `FightStep` too.
void ItalianMemGameController::ChooseStep() {
    _fightBeginAfterTimer -= time().delta_time();
    SetActive(FightBeginFrom, true);
    if (engine::ui::text* t = TimerText.get()) {
        t->object().set_active(true);
        t->set(TimerFormat(_fightBeginAfterTimer));
    }
    if (_fightBeginAfterTimer > 0) return;
    StartFight();
}

// Moves everything from choice to fight in one frame: the user enters a list first, then both
// teams get their bots. The team choice must be final by now, because it decides the bot numbers
// and the team labels.
void ItalianMemGameController::StartFight() {
    if (Player* p = PlayerOf(playerObject)) p->HideTransformToAnimalOrder();
    _fightTimer = FightSeconds;
    roundState = "fight";
    Play(GongSound);
    if (engine::audio_source* clock = ClockSound.get()) clock->stop();
    SetActive(WallGameArena, true);

    // A user who joined no team takes part in no team list.
    if (WithHealth* h = PlayerHealth()) {
        if (TeamNamePlayer == "blue") BlueTeamBots.emplace_back(h);
        if (TeamNamePlayer == "red") RedTeamBots.emplace_back(h);
    }
    // The user's team gets one try fewer, as the user takes that place. Without a chosen team both
    // sides get the same number.
    SpawnBotsForTeamPlace(TeamNamePlayer == "blue" ? 2 : 3, "blue");
    SpawnBotsForTeamPlace(TeamNamePlayer == "red" ? 2 : 3, "red");
    // Big bots skip the random omission, so with a working template each team has at least one
    // fighter besides the user.
    SpawnBigBot("blue");
    SpawnBigBot("red");
    engine::logf("ItalianMemGameController: fight, red ", RedTeamBots.size(), ", blue ", BlueTeamBots.size(),
                 TeamNamePlayer.empty() ? ", the player in no team" : ", the player for " + TeamNamePlayer);

    // A user without a team is not moved into a team zone and only watches the fight.
    if (TeamNamePlayer.empty()) return;
    if (Player* p = PlayerOf(playerObject)) {
        const engine::object* zone = (TeamNamePlayer == "blue" ? BlueTeamPlaceTrigger : RedTeamPlaceTrigger).get();
        p->PosToFixedUpdate = RandomPointInBounds(ZoneBounds(zone), random());
    }
}

// Fighters are labelled from the user's view: if the user chose "blue", blue bots get "player" and
// red ones "enemy". Without a choice the colours themselves are the labels. The team lists go by
// colour in either case.
std::string ItalianMemGameController::LabelFor(const std::string& colour) const {
    if (TeamNamePlayer.empty()) return colour;
    return colour == TeamNamePlayer ? "player" : "enemy";
}

BotItalianAnimal* ItalianMemGameController::SpawnTeamBot(const std::string& TeamName) {
    if (!world().has_template(BotTemplate)) return nullptr;
    const engine::object* zone = (TeamName == "blue" ? BlueTeamSpawn : RedTeamSpawn).get();
    engine::object* o = world().instantiate(BotTemplate, RandomPointInBounds(ZoneBounds(zone), random()),
                                            engine::quat_identity);
    BotItalianAnimal* bot = o ? o->get_component<BotItalianAnimal>() : nullptr;
    // Callers get null when the template is missing or carries no bot component, and they skip
    // that bot.
    if (!bot) return nullptr;
    bot->IsAttackMode = true;
    if (WithHealth* h = o->get_component<WithHealth>()) {
        // The label decides whom the bot attacks, the list decides who wins, so both are set
        // together here.
        h->TeamName = LabelFor(TeamName);
        (TeamName == "blue" ? BlueTeamBots : RedTeamBots).emplace_back(h);
    }
    return bot;
}

// The loop includes its upper bound, so 2 means three tries and 3 means four. About one try in
// five is left out at random, so the team size varies from fight to fight.
void ItalianMemGameController::SpawnBotsForTeamPlace(int amountBots, const std::string& TeamName) {
    if (amountBots < 0) return;
    const std::string& meme = (TeamName == "blue" ? BlueTeamMemItem : RedTeamMemItem).MemeName;
    for (int i = 0; i <= amountBots; ++i) {
        if (random().value() > 0.8f) continue;
        BotItalianAnimal* bot = SpawnTeamBot(TeamName);
        if (!bot) continue;
        // About two in five of the spawned bots take their team's meme form; the others stay
        // human.
        if (random().value() > 0.6f) start_routine(BotItalianAnimal::transformToAnimalWithDelat(bot, meme));
    }
}

// Adds one strong fighter per team: the usual spawn with fixed health and damage and twice its
// scale. Unlike the ordinary bots it is always sent to the meme form.
void ItalianMemGameController::SpawnBigBot(const std::string& TeamName) {
    BotItalianAnimal* bot = SpawnTeamBot(TeamName);
    if (!bot) return;
    if (WithHealth* h = bot->object().get_component<WithHealth>()) {
        h->DamageAmount = 3;
        h->Health = 30;
        h->MaxHealth = 30;
    }
    engine::transform& t = bot->transform();
    // Multiplies the scale the template already has, so a template scale of 1.5 becomes 3.
    t.set_local_scale(t.local_scale() * 2.0f);
    t.set_local_position(t.local_position() + engine::vec3{0, 5, 0});
    const std::string& meme = (TeamName == "blue" ? BlueTeamMemItem : RedTeamMemItem).MemeName;
    start_routine(BotItalianAnimal::transformToAnimalWithDelat(bot, meme));
}

// Counts the fight down and ends it as a draw if time runs out first. A win changes the state, so
// this step then no longer runs.
void ItalianMemGameController::FightStep() {
    SetActive(FightBeginFrom, false);
    _fightTimer -= time().delta_time();
    if (_fightTimer <= 0) {
        engine::log("ItalianMemGameController: the fight ends in a draw");
        OnFightTimeEnd();
        SetActive(DrawWinsText, true);
    }
    // `OnFightTimeEnd` has set the timer to 0 by now, so the last text is "00.00" and not a
    // negative time.
    if (engine::ui::text* t = TimerText.get()) t->set(TimerFormat(_fightTimer));
}

void ItalianMemGameController::CheckGameEnd() {
    // Once a fight has ended, further calls must not announce or pay a second win.
    if (roundState != "fight") return;
    // A destroyed fighter leaves an empty handle behind, which would otherwise keep its team
    // counted as alive.
    for (auto* list : {&RedTeamBots, &BlueTeamBots}) std::erase_if(*list, [](const auto& h) { return !h; });
    const bool red = !RedTeamBots.empty(), blue = !BlueTeamBots.empty();
    // A win needs one side empty and the other not. If both are empty nobody wins here, and the
    // timer ends the fight as a draw.
    if (red && !blue) {
        SetActive(RedWinsText, true);
        OnWinCommon("red");
    } else if (blue && !red) {
        SetActive(BlueWinsText, true);
        OnWinCommon("blue");
    }
}

// Drops a fighter from whichever list holds it and does nothing if it is in neither, so a repeated
// call is harmless. Looking for a winner is left to `CheckGameEnd`.
void ItalianMemGameController::RemoveFromTeamAfterDie(WithHealth& withHealth) {
    auto drop = [&withHealth](std::vector<engine::handle<WithHealth>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& h) { return h.get() == &withHealth; });
        if (it == list.end()) return false;
        list.erase(it);
        return true;
    };
    // A fighter is entered in one list only, so blue is searched just when red did not have it.
    if (!drop(RedTeamBots)) drop(BlueTeamBots);
}

void ItalianMemGameController::OnWinCommon(const std::string& winnedTeam) {
    if (engine::particle_system* salute = SalutParticles.get()) salute->play();
    // The user is paid only for the own team's win and only without having died in this round.
    // With no team chosen the name is empty and matches neither colour.
    const bool paid = winnedTeam == TeamNamePlayer && !PlayerWasDie;
    engine::logf("ItalianMemGameController: ", winnedTeam, " wins", paid ? ", the player is paid" : "");
    if (paid) {
        if (MoneyControllerItalianAnimals* m = wallet.get()) m->IncrementMoney(WinReward);
        if (WithHealth* h = PlayerHealth()) h->IncrementWinsPlayer();
    }
    Play(WinSound);
    // Must come last: it clears `TeamNamePlayer`, which the payment test above reads.
    OnFightTimeEnd();
}

// The common end of won and drawn fights. It restores the user and opens the free time; the
// remaining bots and the lists are left to the first `FreeTimeStep`.
void ItalianMemGameController::OnFightTimeEnd() {
    if (WithHealth* h = PlayerHealth()) {
        h->Health = h->MaxHealth;
        // The bar shows the refilled health only after this call.
        h->UpdateSliderUI();
    }
    _fightTimer = 0;
    roundState = "free_time";
    SetActive(WallGameArena, false);
    TeamNamePlayer.clear();
    const yandex* hub = yandexScript.get();
    // The answer is only logged here; `InvokeAdTimerActivate` asks again, because it may have
    // changed 3 s later.
    engine::logf("yandexScript.CheckCanShowAdFromTimer ", hub && hub->CheckCanShowAdFromTimer() ? "True" : "False");
    invoke(&ItalianMemGameController::InvokeAdTimerActivate, kAdScreenDelay);
}

void ItalianMemGameController::InvokeAdTimerActivate() {
    const yandex* hub = yandexScript.get();
    if (hub && hub->CheckCanShowAdFromTimer())
        if (engine::object* screen = AdTimer.get()) screen->set_active(true);
}

// Any name other than "blue" yields the red team's meme, so callers have to pass a valid colour.
ArenaMemeOffer ItalianMemGameController::TeamMeme(const std::string& teamName) const {
    const MemItem& m = teamName == "blue" ? BlueTeamMemItem : RedTeamMemItem;
    return {m.MemeName, m.MemeImage};
}

WithHealth* ItalianMemGameController::PlayerHealth() const {
    return playerObject ? playerObject->get_component<WithHealth>() : nullptr;
}
