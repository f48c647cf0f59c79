#pragma once

#include "gameplay/save/progress_base.h"

#include <memory>

namespace gm {

// The player's whole progress: twelve records, read and changed in place, as in `Progress::game().Stars += 1`. Each
// record has a header of its own (progress_game.h, progress_levels.h, progress_equipment.h, ...).
class Progress : public ProgressBase {
public:
    struct Game;
    struct PremiumShop;
    struct WeeklyMission;
    struct Cinema;
    struct Levels;
    struct Cars;
    struct Drones;
    struct Bombs;
    struct Gadgets;
    struct Achievements;
    struct Settings;
    struct Analitics;
    struct AbstractGadget;
    struct DailyBonusArr;

    Progress();

    // Created and loaded on first use.
    static Progress& instance();

    static Game& game() { return *instance().p_game; }
    static PremiumShop& premShop() { return *instance().p_premShop; }
    static WeeklyMission& weeklyMission() { return *instance().p_weeklyMission; }
    static Cinema& cinema() { return *instance().p_cinema; }
    static Levels& levels() { return *instance().p_levels; }
    static Cars& cars() { return *instance().p_cars; }
    static Drones& drones() { return *instance().p_drones; }
    static Bombs& bombs() { return *instance().p_bombs; }
    static Gadgets& gadgets() { return *instance().p_gadgets; }
    static Achievements& achievements() { return *instance().p_achievements; }
    static Settings& settings() { return *instance().p_settings; }
    static Analitics& analitics() { return *instance().p_analitics; }

    // For the cloud restore: each replaces a record, asks for an upload and saves.
    static void SetGame(const Game& record);
    static void SetPremShop(const PremiumShop& record);
    static void SetWeeklyMission(const WeeklyMission& record);
    static void SetCinema(const Cinema& record);
    static void SetLevels(const Levels& record);
    static void SetCars(const Cars& record);
    static void SetDrones(const Drones& record);
    static void SetBombs(const Bombs& record);
    static void SetGadgets(const Gadgets& record);
    static void SetAchievements(const Achievements& record);
    static void SetSettings(const Settings& record);
    static void SetAnalitics(const Analitics& record);

    // Back to a new game in the same slot. Load "Splash" next: it completes the records and saves them.
    static void Reset();
    // Switches the slot and starts over from "Splash".
    void ChangeProgress(int newProgressIndex) override;

private:
    template <class T>
    void AddRecord(std::string name, std::shared_ptr<T>& field);
    template <class T>
    void Replace(std::shared_ptr<T>& field, T record);
    template <class T>
    static void Restore(std::string_view name, std::shared_ptr<T> Progress::* field, const T& record);

    std::shared_ptr<Game> p_game;
    std::shared_ptr<PremiumShop> p_premShop;
    std::shared_ptr<WeeklyMission> p_weeklyMission;
    std::shared_ptr<Cinema> p_cinema;
    std::shared_ptr<Levels> p_levels;
    std::shared_ptr<Cars> p_cars;
    std::shared_ptr<Drones> p_drones;
    std::shared_ptr<Bombs> p_bombs;
    std::shared_ptr<Gadgets> p_gadgets;
    std::shared_ptr<Achievements> p_achievements;
    std::shared_ptr<Settings> p_settings;
    std::shared_ptr<Analitics> p_analitics;

    // Records that were replaced. What is still on screen may point into them.
    std::vector<std::shared_ptr<void>> _retired;
};

} // namespace gm
