/*
 * Keeps one balance in static state for the whole process. Both operations load it if needed,
 * compute in `long long` and hand the result to `Store`, which clamps, saves and shows it.
 */
#include "shell/MoneyController.h"

#include <limits>
#include <string>

#include "platform/storage/preferences.h"

int MoneyController::Money = 0;
engine::handle<engine::ui::text> MoneyController::MoneyTextStatic;
bool MoneyController::_moneyLoaded = false;

namespace {
constexpr const char* kMoneyKey = "Money";

// With a 32-bit int, 2147483647 + 1 arrives here as 2147483648 and comes out as 2147483647.
int Saturate(long long v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
}  // namespace

void MoneyController::start() {
    Money = engine::preferences::of(world()).get_int(kMoneyKey);
    _moneyLoaded = true;
    engine::object* label = world().find("MoneyText");
    // Without a label the handle is cleared, so no earlier scene's label stays bound.
    MoneyTextStatic = label ? label->get_component<engine::ui::text>() : nullptr;
    UpdateMoneyText();
}

void MoneyController::EnsureLoaded(engine::world& w) {
    if (_moneyLoaded) return;
    Money = engine::preferences::of(w).get_int(kMoneyKey);
    _moneyLoaded = true;
}

void MoneyController::Increment(engine::world& w, int amount) {
    EnsureLoaded(w);
    // Widened before the addition, so the sum cannot overflow before `Store` clamps it.
    Store(w, static_cast<long long>(Money) + amount);
}

bool MoneyController::Decrement(engine::world& w, int amount) {
    EnsureLoaded(w);
    const long long result = static_cast<long long>(Money) - amount;
    // With a balance of 50, taking 50 stores 0, while taking 51 gives -1 and leaves before
    // `Store`.
    if (result < 0) return false;
    Store(w, result);
    return true;
}

void MoneyController::UpdateMoneyText() {
    if (engine::ui::text* label = MoneyTextStatic.get()) label->set(std::to_string(Money));
}

void MoneyController::Store(engine::world& w, long long balance) {
    Money = Saturate(balance);
    engine::preferences::of(w).set_int(kMoneyKey, Money);
    UpdateMoneyText();
}
