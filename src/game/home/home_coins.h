#pragma once
// The coin balance as the home screen changes it. Every change reads the stored "Coin" afresh, applies itself and
// stores the sum, then announces "CrystalsChanged" so that every coin label on the screen redraws: a screen that
// kept a copy of the balance can never write a stale value back over coins granted behind its back.
namespace tank::game::HomeCoins {

/// The stored balance (0 when absent).
int Balance();
/// Adds `amount` (negative to spend) to the stored balance, saturating; returns the new balance.
int Change(int amount);

}  // namespace tank::game::HomeCoins
