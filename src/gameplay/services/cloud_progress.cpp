/*
 * Converts the progress records to one XML document and back. ForEachRecord is the single list of
 * element names, used by both ToXml and FromXml, so the two directions agree. FromXml builds a
 * separate copy and leaves the current progress alone; putting a copy in its place is left to the
 * wrapper's Restore.
 */
#include "gameplay/services/cloud_progress.h"

#include "gameplay/save/save_xml.h"
#include "gameplay/services/game_cloud_save_wrapper.h"

namespace gm {
namespace {

using CloudProgress = GameCloudSaveWrapper::CloudProgress;

// Each record of the copy by its element's name, in the order written.
template <class Visit>
void ForEachRecord(CloudProgress& copy, Visit&& visit) {
    // A new record needs a line here, a field in the struct and a copy in the constructor. Once it
    // is listed, FromXml refuses texts written without it.
    visit("game", copy.game);
    visit("premiumShop", copy.premiumShop);
    visit("weeklyMission", copy.weeklyMission);
    visit("cinema", copy.cinema);
    visit("levels", copy.levels);
    visit("cars", copy.cars);
    visit("drones", copy.drones);
    visit("bombs", copy.bombs);
    visit("gadgets", copy.gadgets);
    visit("achievements", copy.achievements);
    visit("settings", copy.settings);
}

} // namespace

// Copies of the records as they are now: the text is written at once.
GameCloudSaveWrapper::CloudProgress::CloudProgress(bool fromProgress) {
    // With false every pointer stays null, as in the default constructor.
    if (!fromProgress)
        return;
    game = std::make_shared<Progress::Game>(Progress::game());
    premiumShop = std::make_shared<Progress::PremiumShop>(Progress::premShop());
    weeklyMission = std::make_shared<Progress::WeeklyMission>(Progress::weeklyMission());
    cinema = std::make_shared<Progress::Cinema>(Progress::cinema());
    levels = std::make_shared<Progress::Levels>(Progress::levels());
    cars = std::make_shared<Progress::Cars>(Progress::cars());
    drones = std::make_shared<Progress::Drones>(Progress::drones());
    bombs = std::make_shared<Progress::Bombs>(Progress::bombs());
    gadgets = std::make_shared<Progress::Gadgets>(Progress::gadgets());
    achievements = std::make_shared<Progress::Achievements>(Progress::achievements());
    settings = std::make_shared<Progress::Settings>(Progress::settings());
}

std::string GameCloudSaveWrapper::CloudProgress::ToXml() const {
    XmlElement root{.Name = "CloudProgress"};
    // The cast is needed because ForEachRecord takes a copy it may change; this visitor takes each
    // record as const and only reads it.
    ForEachRecord(const_cast<CloudProgress&>(*this), [&](std::string_view name, const auto& record) {
        // A null record gets no element, and FromXml refuses a document that lacks one.
        if (record)
            WriteXml(root.AddChild(name), *record);
    });
    return root.ToDocument();
}

std::optional<CloudProgress> GameCloudSaveWrapper::CloudProgress::FromXml(std::string_view text) {
    CloudProgress copy;
    try {
        const XmlElement root = XmlElement::Parse(text, "CloudProgress");
        bool isWhole = true;
        ForEachRecord(copy, [&](std::string_view name, auto& record) {
            const XmlElement* element = root.FindChild(name);
            // One missing element spoils the whole copy, but the walk still visits the rest, since
            // a visitor cannot stop it.
            isWhole = isWhole && element;
            if (!element)
                return;
            // The type comes from the pointer itself, so one visitor creates and fills all the
            // kinds of record.
            record = std::make_shared<typename std::decay_t<decltype(record)>::element_type>();
            ReadXml(*element, *record);
        });
        if (!isWhole)
            return std::nullopt;
    } catch (const XmlError&) {
        return std::nullopt;
    }
    return copy;
}

void GameCloudSaveWrapper::CloudProgress::ReplaceLocalSaveFromCloud() {
    GameCloudSaveWrapper::instance().Restore();
}

} // namespace gm
