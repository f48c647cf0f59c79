#pragma once

#include <array>

#include "gameplay/config/premium_shop_config.h"
#include "gameplay/config/prices.h"
#include "gameplay/save/progress_game.h"

namespace gm {

// Rubies and the four resources: what a price asks for and a purse holds. A price calls rubies `Ruby` and the save
// calls them `Currency`; this list is the one place that pairs them, in the order the price rows show them.
struct Coin {
    PremiumShopConfig::ResourcesTypes Type;
    int Prices::* Asked;
    int Progress::Game::* Held;
};

inline constexpr std::array<Coin, 5> kCoins = {{
    {PremiumShopConfig::ResourcesTypes::Alloy, &Prices::Alloy, &Progress::Game::Alloy},
    {PremiumShopConfig::ResourcesTypes::Chems, &Prices::Chems, &Progress::Game::Chems},
    {PremiumShopConfig::ResourcesTypes::Energycell, &Prices::Energycell, &Progress::Game::Energycell},
    {PremiumShopConfig::ResourcesTypes::Electronics, &Prices::Electronics, &Progress::Game::Electronics},
    {PremiumShopConfig::ResourcesTypes::Ruby, &Prices::Ruby, &Progress::Game::Currency},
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
