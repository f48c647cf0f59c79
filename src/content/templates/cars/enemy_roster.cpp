#include "content/templates/cars/enemy_roster.h"

#include "content/kit/model/palette.h"

namespace gm {
namespace {

using namespace palette;
using namespace sounds;
using enum Pool::Enemy;

// clang-format off
constexpr EnemyStats kRoster[] = {
    //                                   hit                          accel-      stand
    //                                 points bite speed turn  mass  eration grip  off drops
    // Biters rush in and overshoot. Meet them head on.
    {"nipper",      enemy_01_01,          30,   7,  8.5f, 105,   6,    20,   3.0f,  0,  1,  kNipper,      kAlien},
    {"snapper",     enemy_01_02,          55,  12, 11.0f, 120,   7,    28,   2.6f,  0,  1,  kSnapper,     kAlien},
    {"chomper",     enemy_01_03,         120,  21, 12.5f, 120,  10,    32,   2.8f,  0,  2,  kChomper,     kBlue},
    // Spitters hang back and shoot. Run them down.
    {"spitter",     enemy_02_01,          36,   4,  7.0f,  90,   7,    16,   5.0f, 10,  1,  kSpitter,     kAlienPink},
    {"gusher",      enemy_02_02,          85,   6,  7.0f,  90,  10,    16,   5.0f, 10,  2,  kGusher,      kAlienPink},
    {"scorcher",    enemy_02_03,         150,   9,  9.0f, 105,  11,    18,   5.0f, 12,  2,  kScorcher,    kRed},
    // Brutes win any shoving match, but turn slowly. Go for the tail.
    {"pincher",     enemy_03_01,         100,  16,  6.5f,  58,  18,    16,   7.0f,  0,  2,  kPincher,     kBlue},
    {"clamper",     enemy_03_02,         200,  24,  8.0f,  72,  24,    20,   8.0f,  0,  2,  kClamper,     kAlien},
    {"crusher",     enemy_03_03,         360,  34,  7.0f,  55,  40,    16,   8.0f,  0,  3,  kCrusher,     kBlue},

    {"rampager",    Car_Enemy_Boss_01,  3700,   7,  7.0f,  66,  30,    18,   6.0f,  0,  0,  kRampager,    kAlienPink},
    {"broodmother", Car_Enemy_Boss_02,  5800,  10,  7.0f,  70,  45,    16,   6.0f,  0,  0,  kBroodmother, kAlien},
    {"overlord",    Car_Enemy_Boss_03, 20500,   9,  9.0f,  72,  50,    20,   6.0f,  0,  0,  kOverlord,    kBlue},
    {"grub",        enemy_01_01_minion,    8,   0, 10.0f, 120,   3,    26,   3.0f,  0,  1,  kGrub,        kAcid},
};
// clang-format on

} // namespace

std::span<const EnemyStats> EnemyRoster() {
    return kRoster;
}

const EnemyStats* FindEnemyStats(std::string_view name) {
    const auto found = std::ranges::find(kRoster, name, &EnemyStats::Name);
    return found == std::end(kRoster) ? nullptr : found;
}

} // namespace gm
