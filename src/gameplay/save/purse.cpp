/*
 * Prices and purses are compared, charged and refunded by walking kCoins, so a coin added to that
 * table is covered by each function here.
 */
#include "gameplay/save/purse.h"

#include <algorithm>

#include "engine/math/saturating.h"

namespace gm {

std::array<CoinAmount, kCoins.size()> Amounts(const Prices& price, const Progress::Game& purse) {
    std::array<CoinAmount, kCoins.size()> amounts;
    for (size_t i = 0; i < kCoins.size(); ++i)
        amounts[i] = {price.*kCoins[i].Asked, Count(purse, kCoins[i].Counter)};
    return amounts;
}

Prices Free() {
    Prices price;
    for (const Coin& coin : kCoins)
        price.*coin.Asked = 0;
    return price;
}

bool CanAfford(const Progress::Game& purse, const Prices& price) {
    return std::ranges::none_of(Amounts(price, purse), &CoinAmount::Short);
}

// Subtracts unchecked: paying 5 from 3 would leave -2.
void Pay(Progress::Game& purse, const Prices& price) {
    for (const Coin& coin : kCoins)
        Count(purse, coin.Counter) -= price.*coin.Asked;
}

// Goes through Credit rather than a plain addition, so a nearly full counter cannot overflow.
void Refund(Progress::Game& purse, const Prices& price) {
    for (const Coin& coin : kCoins)
        Credit(purse, coin.Counter, price.*coin.Asked);
}

} // namespace gm
