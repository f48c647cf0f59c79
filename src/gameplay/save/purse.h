#pragma once

#include <array>

#include "gameplay/config/premium_shop_config.h"
#include "gameplay/config/prices.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/purse_counter.h"

namespace gm {

// Rubies and the four resources: what a price asks for and a purse holds, in the order the price rows show them. The
// purse's counter of each says which count of the save pays it.
struct Coin {
    PremiumShopConfig::ResourcesTypes Type;
    int Prices::* Asked;
    PurseCounter Counter;
};

inline constexpr std::array<Coin, 5> kCoins = {{
    {PremiumShopConfig::ResourcesTypes::Alloy, &Prices::Alloy, PurseCounter::Alloy},
    {PremiumShopConfig::ResourcesTypes::Chems, &Prices::Chems, PurseCounter::Chems},
    {PremiumShopConfig::ResourcesTypes::Energycell, &Prices::Energycell, PurseCounter::Energycell},
    {PremiumShopConfig::ResourcesTypes::Electronics, &Prices::Electronics, PurseCounter::Electronics},
    {PremiumShopConfig::ResourcesTypes::Ruby, &Prices::Ruby, PurseCounter::Ruby},
}};

// One line of a price against the purse.
struct CoinAmount {
    int Asked = 0;
    int Held = 0;

    bool Short() const { return Held < Asked; }
};

// Each coin of `price` with what `purse` holds of it, in the order of `kCoins`.
std::array<CoinAmount, kCoins.size()> Amounts(const Prices& price, const Progress::Game& purse);

// A price that asks for nothing, which a missing catalogue entry costs.
Prices Free();

bool CanAfford(const Progress::Game& purse, const Prices& price);

// Takes each amount of the price; the caller has checked `CanAfford`.
void Pay(Progress::Game& purse, const Prices& price);

// Gives each amount of the price back, up to the largest count a purse holds.
void Refund(Progress::Game& purse, const Prices& price);

} // namespace gm
