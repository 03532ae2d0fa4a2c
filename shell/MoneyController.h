#pragma once
// The shop-coin wallet. `Money` is the process-wide balance, mirrored into the preference "Money"
// on every change and shown on the scene's coin label (the object "MoneyText"). The operations
// are static: any component may change the balance without holding a wallet. A wallet component
// loads the balance and binds its scene's label when it starts; an operation that runs before
// any wallet has started loads the stored balance first, so it never overwrites it from 0; a
// reader of `Money` in a scene without a wallet calls `EnsureLoaded` first.
// Arithmetic saturates at the int range.

#include "platform/core/world.h"
#include "platform/ui/text.h"

class MoneyController : public engine::component {
public:
    static int Money;
    static engine::handle<engine::ui::text> MoneyTextStatic;
    /// True once `Money` mirrors the stored balance in this process.
    static bool _moneyLoaded;

    /// Loads the balance and binds the label on "MoneyText" (none: empty).
    void start() override;

    /// Adds `amount` (no check of its sign), stores and shows the balance.
    static void Increment(engine::world& w, int amount);
    /// Takes `amount` when the balance stays 0 or more and returns true; otherwise changes nothing
    /// and returns false.
    static bool Decrement(engine::world& w, int amount);
    /// Shows `Money` on the bound label while it exists.
    static void UpdateMoneyText();
    /// Loads `Money` from storage unless this process already has.
    static void EnsureLoaded(engine::world& w);

private:
    static void Store(engine::world& w, long long balance);
};
