/*
 * Defines the gadgets so that code can handle them alike although their levels store different
 * stats. A common base offers the prices of a level and up to two numeric parameters; a template
 * adds the typed list of levels, and a small class per gadget maps its stats to those parameters.
 * A caller usually gets a base pointer from a lookup, checks the level with GetUpgradeByLevel,
 * then reads the parameters. The meaning of a parameter therefore depends on the gadget behind the
 * pointer.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/record.h"
#include "gameplay/config/equipment_item.h"
#include "gameplay/config/prices.h"

namespace gm {

// The catalogue of the six gadgets. Each has a level record of its own kind.
struct Gadgets_Config {
    struct Gadget : EquipmentItem {
        // Adds nothing to Prices. It is the common type through which the price of a level is read
        // without knowing the gadget.
        struct Upgrade : Prices {};

        static constexpr int Section = 2;

        std::string Path;
        int Index = 0; // position in the garage

        virtual ~Gadget() = default;

        // The 0 is the answer for a gadget that does not override the parameter; for instance,
        // only the medikit and the magnet have a second one.
        virtual float GetParameter(int /*level*/) const { return 0; }
        virtual float GetParameter2(int /*level*/) const { return 0; }
        // Null past the last level.
        virtual const Upgrade* GetUpgradeByLevel(int /*level*/) const { return nullptr; }
    };

    // Level must derive from Gadget::Upgrade, because GetUpgradeByLevel returns a pointer to the
    // element as that base.
    template <class Level>
    struct GadgetWith : Gadget {
        std::vector<Level> Upgrades;

        // Path and Index belong to Gadget, which has no member list of its own, so they are listed
        // here and the base named is EquipmentItem.
        GM_DERIVED_MEMBERS(EquipmentItem, Path, Index, Upgrades);

        const Upgrade* GetUpgradeByLevel(int level) const override {
            // With three levels, 0 to 2 give a record and 3 gives null. A negative level passes
            // the comparison and makes at() throw.
            return level < std::ssize(Upgrades) ? &Upgrades.at(level) : nullptr;
        }
    };

    struct Upgrade_Medikit : Gadget::Upgrade {
        float pointsHpHealing = 10;
        float timeToCheckPlayerHP = 10;

        GM_DERIVED_MEMBERS(Prices, pointsHpHealing, timeToCheckPlayerHP);
    };

    struct Upgrade_Magnet : Gadget::Upgrade {
        float Distance = 0;
        float Speed = 1;

        GM_DERIVED_MEMBERS(Prices, Distance, Speed);
    };

    struct Upgrade_TurboEnforcer : Gadget::Upgrade {
        int AddPercentInSecond = 5;

        GM_DERIVED_MEMBERS(Prices, AddPercentInSecond);
    };

    struct Upgrade_Bombreplicator : Gadget::Upgrade {
        float TimeToNext = 1;

        GM_DERIVED_MEMBERS(Prices, TimeToNext);
    };

    struct Upgrade_Powershield : Gadget::Upgrade {
        float ShieldPoints = 1;

        GM_DERIVED_MEMBERS(Prices, ShieldPoints);
    };

    struct Upgrade_Speedbooster : Gadget::Upgrade {
        float PercentAdd = 10;

        GM_DERIVED_MEMBERS(Prices, PercentAdd);
    };

    struct MedikitClass : GadgetWith<Upgrade_Medikit> {
        // Unlike GetUpgradeByLevel, this throws std::out_of_range past the last level, as do the
        // parameters of the other gadgets, so check the level first.
        float GetParameter(int level) const override { return Upgrades.at(level).pointsHpHealing; }
        float GetParameter2(int level) const override { return Upgrades.at(level).timeToCheckPlayerHP; }
    };

    struct MagnetClass : GadgetWith<Upgrade_Magnet> {
        float GetParameter(int level) const override { return Upgrades.at(level).Distance; }
        float GetParameter2(int level) const override { return Upgrades.at(level).Speed; }
    };

    struct TurboEnforcerClass : GadgetWith<Upgrade_TurboEnforcer> {
        float GetParameter(int level) const override {
            // The stat is a whole number, but the shared interface returns float.
            return static_cast<float>(Upgrades.at(level).AddPercentInSecond);
        }
    };

    struct BombreplicatorClass : GadgetWith<Upgrade_Bombreplicator> {
        float GetParameter(int level) const override { return Upgrades.at(level).TimeToNext; }
    };

    struct PowershieldClass : GadgetWith<Upgrade_Powershield> {
        float GetParameter(int level) const override { return Upgrades.at(level).ShieldPoints; }
    };

    struct SpeedboosterClass : GadgetWith<Upgrade_Speedbooster> {
        float GetParameter(int level) const override { return Upgrades.at(level).PercentAdd; }
    };

    // Must match the list built in GetListAbstractGadgets: a larger count would leave null
    // pointers at the end of the array, which the lookups dereference, and a smaller one does not
    // compile.
    static constexpr int kCount = 6;

    MedikitClass Medikit;
    MagnetClass Magnet;
    TurboEnforcerClass TurboEnforcer;
    BombreplicatorClass Bombreplicator;
    PowershieldClass Powershield;
    SpeedboosterClass Speedbooster;

    GM_MEMBERS(Medikit, Magnet, TurboEnforcer, Bombreplicator, Powershield, Speedbooster);

    static Gadgets_Config& Instance();

    std::array<const Gadget*, kCount> GetListAbstractGadgets() const;
    int GetCount() const { return kCount; }

    // These log an error on a miss.
    const Gadget* GetGadgetByID(int id) const;
    const Gadget* GetGadget_Index(int index) const;
    const EquipmentItem* GetAbstractGadgetByID(int id) const { return GetGadgetByID(id); }
    // Goes through the logging lookup, so a plain test for an unknown id leaves an error in the
    // log.
    bool IsExist(int id) const { return GetGadgetByID(id) != nullptr; }

private:
    static constexpr const char* ISNSettingsAssetName = "Gadgets_Config";
};

} // namespace gm
