#include "gameplay/save/progress.h"

#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "gameplay/game/scene_names.h"
#include "gameplay/save/save_xml.h"

namespace gm {
namespace {

Ref<Progress> g_instance;

} // namespace

template <class T>
void Progress::AddRecord(std::string name, std::shared_ptr<T>& field) {
    field = std::make_shared<T>();
    AddField({
        .TypeName = fmt::format("Progress+{}", kXmlName<T>),
        .Name = std::move(name),
        .Serialize = [&field] { return XML::Serialize(*field); },
        .Deserialize = [this, &field](std::string_view text) { Replace(field, XML::Deserialize<T>(text)); },
        .DeserializeWhatCan =
            [this, &field](std::string_view text) {
                XmlSkipped skipped;
                Replace(field, XML::DeserializeWhatCan<T>(text, skipped));
                return skipped;
            },
        .CreateDefaultField = [this, &field] { Replace(field, T{}); },
    });
}

template <class T>
void Progress::Replace(std::shared_ptr<T>& field, T record) {
    _retired.push_back(std::exchange(field, std::make_shared<T>(std::move(record))));
}

template <class T>
void Progress::Restore(std::string_view name, std::shared_ptr<T> Progress::* field, const T& record) {
    Progress& progress = instance();
    progress.Replace(progress.*field, record);
    progress.SaveField(name);
}

Progress::Progress() {
    AddRecord("p_game", p_game);
    AddRecord("p_premShop", p_premShop);
    AddRecord("p_weeklyMission", p_weeklyMission);
    AddRecord("p_cinema", p_cinema);
    AddRecord("p_levels", p_levels);
    AddRecord("p_cars", p_cars);
    AddRecord("p_drones", p_drones);
    AddRecord("p_bombs", p_bombs);
    AddRecord("p_gadgets", p_gadgets);
    AddRecord("p_achievements", p_achievements);
    AddRecord("p_settings", p_settings);
    AddRecord("p_analitics", p_analitics);
}

Progress& Progress::instance() {
    if (!g_instance) {
        Node& node = Node::Create("_progress");
        node.MakePersistent();
        g_instance = node.Add<Progress>();
        g_instance->LoadAllFields();
    }
    return *g_instance;
}

void Progress::Reset() {
    Progress& progress = instance();
    const int slot = progress.curProgressSelected;
    Preferences::Flush();
    progress.ClearAllFields();
    progress.curProgressSelected = slot;
}

void Progress::ChangeProgress(int newProgressIndex) {
    const Resolution device = p_settings->ResolutionDevice;
    ProgressBase::ChangeProgress(newProgressIndex);
    p_settings->ResolutionDevice = device;
    Screen::SetResolution(device.Width, device.Height);
    Scenes::Load(kSplashScene);
}

void Progress::SetGame(const Game& record) {
    Restore("p_game", &Progress::p_game, record);
}

void Progress::SetPremShop(const PremiumShop& record) {
    Restore("p_premShop", &Progress::p_premShop, record);
}

void Progress::SetWeeklyMission(const WeeklyMission& record) {
    Restore("p_weeklyMission", &Progress::p_weeklyMission, record);
}

void Progress::SetCinema(const Cinema& record) {
    Restore("p_cinema", &Progress::p_cinema, record);
}

void Progress::SetLevels(const Levels& record) {
    Restore("p_levels", &Progress::p_levels, record);
}

void Progress::SetCars(const Cars& record) {
    Restore("p_cars", &Progress::p_cars, record);
}

void Progress::SetDrones(const Drones& record) {
    Restore("p_drones", &Progress::p_drones, record);
}

void Progress::SetBombs(const Bombs& record) {
    Restore("p_bombs", &Progress::p_bombs, record);
}

void Progress::SetGadgets(const Gadgets& record) {
    Restore("p_gadgets", &Progress::p_gadgets, record);
}

void Progress::SetAchievements(const Achievements& record) {
    Restore("p_achievements", &Progress::p_achievements, record);
}

void Progress::SetSettings(const Settings& record) {
    Restore("p_settings", &Progress::p_settings, record);
}

void Progress::SetAnalitics(const Analitics& record) {
    Restore("p_analitics", &Progress::p_analitics, record);
}

} // namespace gm
