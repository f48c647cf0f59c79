/*
 * Describes buyable equipment as plain data: a catalogue holds a list of items, and a gun, ram or
 * drone holds its own list of upgrades, where the position is the level. Callers reach a catalogue
 * through Instance(), pick an item by id or by position, then ask that item for the record of a
 * level, which carries both prices and stats. Bombs stop one step earlier: a bomb has no levels
 * and carries its prices itself. Positions shift when a list is edited, so an id is the steadier
 * way to refer to an item.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/record.h"
#include "gameplay/config/equipment_item.h"
#include "gameplay/config/prices.h"
#include "gameplay/game/pool.h"

namespace gm {

// The catalogues of guns, rams, drones and bombs; the gadgets have gadgets_config.h. A lookup by id logs an error and
// gives null on a miss. An item is bought at level 0, and GetUpgrage gives null past its last level.

struct Gadgets_GunsConfig {
    struct Gun : EquipmentItem {
        struct Upgrade : Prices {
            float ShootingRate_Sec = 1;
            Pool::BulletType BulletType = Pool::BulletType::none;
            float Damage = 10;
            float ShootingRadius = 10;

            GM_DERIVED_MEMBERS(Prices, ShootingRate_Sec, BulletType, Damage, ShootingRadius);
        };

        // The number differs by kind: rams have 0, guns 1 and gadgets 2. Drones and bombs define
        // none.
        static constexpr int Section = 1;

        std::string Path;
        std::vector<Upgrade> Upgrades;

        GM_DERIVED_MEMBERS(EquipmentItem, Path, Upgrades);

        const Upgrade* GetUpgrage(int level) const;
    };

    std::vector<Gun> Guns;

    GM_MEMBERS(Guns);

    static Gadgets_GunsConfig& Instance();

    const Gun* GetGun_ID(int id) const;
    // Takes a position, not an id, and at() throws std::out_of_range outside the list, where the
    // lookup by id gives null.
    const Gun& GetGun_Index(int index) const { return Guns.at(index); }
    // Runs the whole lookup, so merely asking about an unknown id also logs an error.
    bool IsExist(int id) const { return GetGun_ID(id) != nullptr; }

private:
    static constexpr const char* ISNSettingsAssetName = "Gadgets_Guns_Config";
};

struct Gadgets_RamsConfig {
    struct Ram : EquipmentItem {
        struct Upgrade : Prices {
            float Damage = 0; // per physics step for the cutting rams
            float Time = 0;   // seconds a burn or a shock lasts
            float TimeReload = 0;

            GM_DERIVED_MEMBERS(Prices, Damage, Time, TimeReload);
        };

        static constexpr int Section = 0;

        std::string PathLeft;
        std::string PathRight;
        std::vector<Upgrade> Upgrades;

        GM_DERIVED_MEMBERS(EquipmentItem, PathLeft, PathRight, Upgrades);

        const Upgrade* GetUpgrage(int level) const;
    };

    std::vector<Ram> Rams;

    GM_MEMBERS(Rams);

    static Gadgets_RamsConfig& Instance();

    const Ram* GetRam_ID(int id) const;
    const Ram& GetRam_Index(int index) const { return Rams.at(index); }
    bool IsExist(int id) const { return GetRam_ID(id) != nullptr; }

private:
    static constexpr const char* ISNSettingsAssetName = "Gadgets_RamsConfig";
};

struct DronsConfig {
    struct Dron : EquipmentItem {
        struct Upgrade : Prices {
            float SpeedAcseleration = 15;
            // Compare it with a squared speed: 80 stands for a speed of about 8.9.
            float MaxSpeed = 80; // squared
            float RotateSpeed = 1;
            float Damage = 0.1f;
            float ShootingRadius = 10;
            float RadiusCheckTarget = 10;
            bool UseSmoothRot = false;
            float ClampRotateXZ = 0.1f;
            float TimeAttack = 5;
            float TimeReload = 5;
            float StatsMultiplier = 1; // by which the polymorph strengthens its copy

            GM_DERIVED_MEMBERS(Prices, SpeedAcseleration, MaxSpeed, RotateSpeed, Damage, ShootingRadius,
                               RadiusCheckTarget, UseSmoothRot, ClampRotateXZ, TimeAttack, TimeReload, StatsMultiplier);
        };

        std::string Path;
        std::vector<Upgrade> Upgrades;

        GM_DERIVED_MEMBERS(EquipmentItem, Path, Upgrades);

        const Upgrade* GetUpgrage(int level) const;

        // Removes by position in the list.
        void RemoveUpgradeById(int id);
    };

    std::vector<Dron> Drones;

    GM_MEMBERS(Drones);

    static DronsConfig& Instance();

    const Dron* GetDron_ID(int id) const;
    // The reference points into Drones, so adding or removing drones can leave it dangling. After
    // a removal at position 1, the drone that was at 2 answers to 1.
    const Dron& GetDron_Index(int index) const { return Drones.at(index); }

    // Removes by position in the list.
    void RemoveDroneById(int id);

private:
    static constexpr const char* ISNSettingsAssetName = "Drones_Config";
};

struct Bombs_Config {
    // Prices is a direct base here, where the other kinds keep prices in their upgrades.
    struct Bomb : EquipmentItem, Prices {
        Pool::Bomb type = Pool::Bomb::none;

        // The first argument names only one of the two bases, so the fields of Prices are listed
        // one by one. A price added there has to be added here as well.
        GM_DERIVED_MEMBERS(EquipmentItem, Ruby, Alloy, Chems, Energycell, Electronics, type);
    };

    std::vector<Bomb> Bombs;

    GM_MEMBERS(Bombs);

    static Bombs_Config& Instance();

    const Bomb* GetBomb_ID(int id) const;
    const Bomb& GetBomb_Index(int index) const { return Bombs.at(index); }
    const Bomb* GetBombDataByType(Pool::Bomb bombType) const;

private:
    static constexpr const char* ISNSettingsAssetName = "BombsConfig";
};

} // namespace gm
