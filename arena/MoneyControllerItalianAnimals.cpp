/*
 * Every change goes through `Store`, which writes the clamped balance to the preferences, and
 * `UpdateMoneyText` reads it back for the label. Spending refreshes the label at once, while
 * earning leaves that to the `PopUp` routine.
 */
#include "arena/MoneyControllerItalianAnimals.h"

#include <limits>
#include <string>

#include "platform/storage/preferences.h"
#include "platform/ui/text.h"

namespace {
constexpr float kPopUpStep = 1.2f;

// Callers add in `long long` so the sum itself can't overflow: 2147483647 + 500 is clamped back to
// 2147483647.
int Saturate(long long v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

void Show(const engine::handle<engine::ui::text>& label, bool on) {
    if (engine::ui::text* t = label.get()) t->object().set_active(on);
}
}  // namespace

void MoneyControllerItalianAnimals::start() {
    Show(MoneyAmountToAnim, false);
    UpdateMoneyText();
}

int MoneyControllerItalianAnimals::Balance() const { return engine::preferences::of(world()).get_int(MoneyAmountKey); }

void MoneyControllerItalianAnimals::Store(long long balance) {
    engine::preferences::of(world()).set_int(MoneyAmountKey, Saturate(balance));
}

void MoneyControllerItalianAnimals::IncrementMoney(int amountMoney) {
    Store(static_cast<long long>(Balance()) + amountMoney);
    // The coins are already stored here, so an inactive wallet skips only the animation.
    if (object().active_in_hierarchy()) start_routine(PopUp(amountMoney));
}

engine::routine MoneyControllerItalianAnimals::PopUp(int amountMoney) {
    if (engine::ui::text* t = MoneyAmountToAnim.get()) t->set("+" + std::to_string(amountMoney));
    Show(MoneyAmountToAnim, true);
    co_await engine::wait_seconds{kPopUpStep};
    // Reads the stored balance again, so a purchase made during the wait is included.
    UpdateMoneyText();
    co_await engine::wait_seconds{kPopUpStep};
    Show(MoneyAmountToAnim, false);
}

bool MoneyControllerItalianAnimals::DecrementMoney(int amountMoney) {
    const int balance = Balance();
    // An exact match is enough: 500 coins buy a 500 item and leave 0, while 499 change nothing.
    if (balance < amountMoney) return false;
    Store(static_cast<long long>(balance) - amountMoney);
    UpdateMoneyText();
    return true;
}

void MoneyControllerItalianAnimals::UpdateMoneyText() {
    if (engine::ui::text* t = AmountMoneyText.get()) t->set(std::to_string(Balance()));
}
