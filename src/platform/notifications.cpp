/*
 * Keeps a timetable of notifications in memory and saves it after each change, so that a later run
 * finds those still waiting. TheSchedule reads the file at first use and sets up the DueWatch that
 * looks for due entries. The watch takes these out, saves, and then delivers them: to the desktop
 * while the engine is paused, to the registered handlers otherwise.
 */
#include "platform/notifications.h"

#include "engine/app/engine.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "engine/storage/disk.h"
#include "platform/desktop_notifier.h"
#include "platform/service_settings.h"

#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

namespace gm::LocalNotifications {
namespace {

constexpr const char* kFileName = "notifications.txt";
constexpr const char* kAppName = "Grindmaw 3D";
// At 60 frames a second this is a check every half second, so a notification may come that much
// late.
constexpr int kFramesBetweenChecks = 30;

struct Scheduled {
    Notification What;
    std::string Channel;
};

struct Timetable {
    int LastId = 0;
    std::map<int, Scheduled> Waiting;
};

Global<std::optional<Timetable>> g_schedule;
Global<std::map<std::string, Channel>> g_channels;
Global<std::vector<Action<int, std::string, Notification>>> g_handlers;

// A line of counts and sizes, then the texts: "ID TICKS AUTOCANCEL" and each text on a line of its own.
void Read(Timetable& schedule) {
    std::ifstream file(ServiceSettings::DataFile(kFileName));
    // Without a file LastId stays 0 and the loop reads nothing, so the first id given is 1.
    file >> schedule.LastId;
    int id = 0;
    while (file >> id) {
        Scheduled entry;
        file >> entry.What.FireTime.Ticks >> entry.What.AutoCancel;
        // Skips the line end after AUTOCANCEL. Otherwise the first getline would read an empty
        // channel and each text would land one field too late.
        file.ignore();
        for (std::string* text :
             {&entry.Channel, &entry.What.Title, &entry.What.Text, &entry.What.SmallIcon, &entry.What.LargeIcon})
            std::getline(file, *text);
        // The file holds only the ticks, so the kind is put back here.
        entry.What.FireTime.Kind = DateTimeKind::Local;
        schedule.Waiting[id] = std::move(entry);
    }
}

// Ids count up from 1; past the top of int they start again from 1, passing over the ids still waiting, so a
// notification never takes another's place.
int NextId(const Timetable& schedule) {
    int id = schedule.LastId;
    do {
        // The range is tested before adding, so id + 1 cannot overflow. With LastId 2147483647 and
        // ids 1 and 2 waiting, the loop tries 1, then 2, and returns 3.
        id = id >= 1 && id < std::numeric_limits<int>::max() ? id + 1 : 1;
    } while (schedule.Waiting.contains(id));
    return id;
}

// Each text has one line in the file, and a line break inside it would shift all that Read takes
// after it.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    return text;
}

// The order of the fields must stay the same as in Read, which finds them by position alone.
void Write(const Timetable& schedule) {
    const std::string path = ServiceSettings::DataFile(kFileName);
    if (path.empty())
        return;
    std::ostringstream file;
    file << schedule.LastId << '\n';
    for (const auto& [id, entry] : schedule.Waiting) {
        file << id << ' ' << entry.What.FireTime.Ticks << ' ' << entry.What.AutoCancel << '\n';
        for (const std::string* text :
             {&entry.Channel, &entry.What.Title, &entry.What.Text, &entry.What.SmallIcon, &entry.What.LargeIcon})
            file << OneLine(*text) << '\n';
    }
    Disk::Replace(path, file.str(), "the notifications");
}

// Looks for notifications that have come due, a few times a second, also while the game is minimised.
class DueWatch : public Component {
    void OnFrame() override;
    int _frames = 0;
};

Ref<DueWatch> g_watch;

Timetable& TheSchedule() {
    if (!g_schedule->has_value()) {
        g_schedule->emplace();
        Read(**g_schedule);
    }
    if (!g_watch) {
        Node& node = Node::Create("_notifications");
        node.MakePersistent();
        g_watch = node.Add<DueWatch>();
    }
    return **g_schedule;
}

void Deliver(int id, const Scheduled& entry) {
    if (Engine::Current().IsPaused()) {
        // With no notifier to take it, the notification goes to the log.
        if (!DesktopNotifier::Show(kAppName, entry.What.Title, entry.What.Text))
            Log::Info("notification {}: {}", LogExcerpt(entry.What.Title), LogExcerpt(entry.What.Text));
        return;
    }
    for (const auto& handler : *g_handlers)
        handler(id, entry.Channel, entry.What);
}

void DueWatch::OnFrame() {
    if (++_frames < kFramesBetweenChecks)
        return;
    _frames = 0;
    Timetable& schedule = TheSchedule();
    const DateTime now = DateTime::Now();
    // Copied out first: erasing inside the loop would invalidate its iterator, and a handler may
    // change Waiting during delivery.
    std::vector<std::pair<int, Scheduled>> due;
    for (const auto& [id, entry] : schedule.Waiting)
        if (entry.What.FireTime <= now)
            due.emplace_back(id, entry);
    if (due.empty())
        return;
    for (const auto& [id, entry] : due)
        schedule.Waiting.erase(id);
    // Saved before delivery, so a handler finds these ids no longer scheduled, and a run that ends
    // during delivery does not leave them to come due again.
    Write(schedule);
    for (const auto& [id, entry] : due)
        Deliver(id, entry);
}

} // namespace

void RegisterChannel(const Channel& channel) {
    (*g_channels)[channel.Id] = channel;
}

int Schedule(const Notification& notification, const std::string& channelId) {
    auto& schedule = TheSchedule();
    // LastId is saved along with the entries, so counting goes on after a restart even when
    // nothing is waiting.
    schedule.LastId = NextId(schedule);
    schedule.Waiting[schedule.LastId] = {notification, channelId};
    Write(schedule);
    return schedule.LastId;
}

void Cancel(int id) {
    // An id that is not waiting changes nothing, and the file is not rewritten.
    if (TheSchedule().Waiting.erase(id) > 0)
        Write(TheSchedule());
}

void CancelAll() {
    // LastId stays, so the ids cancelled here are not handed out again straight away.
    TheSchedule().Waiting.clear();
    Write(TheSchedule());
}

bool IsScheduled(int id) {
    return TheSchedule().Waiting.contains(id);
}

void OnReceived(Action<int, std::string, Notification> handler) {
    // Handlers add up: a new one does not replace those before it.
    g_handlers->push_back(std::move(handler));
}

} // namespace gm::LocalNotifications
