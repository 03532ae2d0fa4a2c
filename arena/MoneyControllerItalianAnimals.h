#pragma once
// The arena coin wallet. It keeps no balance of its own: every operation reads and writes the
// stored value under "money-amount". An increment shows "+N" on the pop-up, the new balance 1.2 s
// later and hides the pop-up after another 1.2 s. Arithmetic saturates at the int range.

#include "platform/core/world.h"
#include "player/ArenaHooks.h"

namespace engine::ui {
class text;
}

class MoneyControllerItalianAnimals : public ArenaWalletHook {
public:
    static constexpr const char* MoneyAmountKey = "money-amount";

    engine::handle<engine::ui::text> AmountMoneyText;
    engine::handle<engine::ui::text> MoneyAmountToAnim;

    void start() override;
    /// The stored balance.
    int Balance() const;
    void IncrementMoney(int amountMoney);
    bool DecrementMoney(int amountMoney) override;
    void UpdateMoneyText();

private:
    engine::routine PopUp(int amountMoney);
    void Store(long long balance);
};
