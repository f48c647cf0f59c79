#include "gameplay/save/progress_base.h"

#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/storage/xml_record.h"
#include "gameplay/services/game_cloud_save_wrapper.h"

namespace gm {
namespace {

constexpr int kFirstNumberedSlot = 2;
constexpr std::size_t kMostReasonsTold = 4;

std::string ReadEntry(const std::string& key) {
    return Preferences::GetString(key, ToText(Preferences::GetInt(key)));
}

// The key's text in the save before the last, as the game found it at its start.
std::optional<std::string> PreviousEntry(const std::string& key) {
    const auto entry = Preferences::Previous().find(key);
    if (entry == Preferences::Previous().end())
        return std::nullopt;
    const int* number = std::get_if<int>(&entry->second);
    return number ? ToText(*number) : std::get<std::string>(entry->second);
}

bool TryDeserialize(const auto& field, const std::optional<std::string>& text) {
    try {
        if (!text)
            return false;
        field.Deserialize(*text);
        return true;
    } catch (const XmlError&) {
        return false;
    }
}

std::string Reasons(const std::vector<std::string>& reasons) {
    std::string told;
    for (std::size_t i = 0; i < std::min(reasons.size(), kMostReasonsTold); ++i)
        told += (i == 0 ? "" : "; ") + reasons[i];
    if (reasons.size() > kMostReasonsTold)
        told += fmt::format("; and {} more", reasons.size() - kMostReasonsTold);
    return told;
}

std::string SlotPrefix(int slot) {
    return slot >= kFirstNumberedSlot ? ToText(slot) : "";
}

// Keeps the text under a key that no save writes, and returns that key.
std::string KeepUnreadable(const std::string& key, const std::string& text) {
    std::string keptKey;
    int number = 0;
    do {
        keptKey = fmt::format("{}+unreadable{}", key, ++number);
    } while (Preferences::HasKey(keptKey) && ReadEntry(keptKey) != text);
    Preferences::SetString(keptKey, text);
    return keptKey;
}

} // namespace

ProgressBase::ProgressBase() {
    _fields.push_back({
        .TypeName = "System.Int32",
        .Name = "curProgressSelected",
        .Serialize = [this] { return XML::Serialize(curProgressSelected); },
        .Deserialize = [this](std::string_view text) { curProgressSelected = XML::Deserialize<int>(text); },
        .DeserializeWhatCan =
            [this](std::string_view text) {
                XmlSkipped skipped;
                curProgressSelected = XML::DeserializeWhatCan<int>(text, skipped);
                return skipped;
            },
        .CreateDefaultField = [this] { curProgressSelected = 0; },
    });
}

void ProgressBase::AddField(Field field) {
    _fields.insert(_fields.end() - 1, std::move(field)); // the slot number stays last
}

void ProgressBase::OnCreate() {
    Scenes::Loaded().Add(this, [this](const std::string&) { Save(); });
}

void ProgressBase::OnLateFrame() {
    if (std::exchange(_isSaveDue, false))
        Save();
    else if (std::exchange(_isFlushDue, false))
        Preferences::Flush();
}

void ProgressBase::OnAppPause(bool) {
    Save();
}

void ProgressBase::OnAppQuit() {
    Save();
}

std::string ProgressBase::KeyOf(const Field& field) const {
    return fmt::format("{}{}+{}", SlotPrefix(curProgressSelected), field.TypeName, field.Name);
}

void ProgressBase::LoadAllFields() {
    const int slotRead = curProgressSelected;
    const bool isSlotSaved =
        std::ranges::any_of(_fields, [this](const Field& field) { return Preferences::HasKey(KeyOf(field)); });
    for (const Field& field : _fields)
        LoadField(field, isSlotSaved);
    KeepToSlotRead(slotRead);
}

void ProgressBase::LoadField(const Field& field, bool isSlotSaved) {
    const std::string key = KeyOf(field);
    if (Preferences::HasKey(key))
        LoadStored(field, key);
    else if (isSlotSaved)
        LoadLost(field, key);
    else
        field.CreateDefaultField(); // a slot that was never saved begins as a new game
}

// An entry that cannot be read is the save before's, or else what can be read of it: one save's worth at most.
void ProgressBase::LoadStored(const Field& field, const std::string& key) {
    const std::string text = ReadEntry(key);
    std::string why;
    try {
        field.Deserialize(text);
        return;
    } catch (const XmlError& error) {
        why = error.what();
    }
    const std::string kept = KeepUnreadable(key, text);
    if (TryDeserialize(field, PreviousEntry(key))) {
        Log::Warning("The saved {} cannot be read ({}): it comes from {}, the save before. The text that cannot be "
                     "read is kept in {} as {}.",
                     key, why, PreferenceFile::kPrevious, PreferenceFile::kCurrent, kept);
        return;
    }
    const std::vector<std::string> skipped = field.DeserializeWhatCan(text);
    Log::Warning("The saved {} cannot be read, and {} holds no readable copy: what can be read is kept, and the rest "
                 "starts afresh ({}). The text that cannot be read is kept in {} as {}.",
                 key, PreferenceFile::kPrevious, Reasons(skipped), PreferenceFile::kCurrent, kept);
}

// The slot's other entries are there, so this one was lost, not yet to be made.
void ProgressBase::LoadLost(const Field& field, const std::string& key) {
    if (TryDeserialize(field, PreviousEntry(key))) {
        Log::Warning("The saved {} is missing: it comes from {}, the save before.", key, PreferenceFile::kPrevious);
        return;
    }
    field.CreateDefaultField();
    Log::Warning("The saved {} is missing, and {} holds no readable copy: it starts afresh.", key,
                 PreferenceFile::kPrevious);
}

// Saving under another slot's keys than were read would leave each start to read what the last one never saved.
void ProgressBase::KeepToSlotRead(int slotRead) {
    if (SlotPrefix(curProgressSelected) == SlotPrefix(slotRead))
        return;
    if (curProgressSelected != 0) // 0 is what a slot without the entry reads
        Log::Warning("The saved slot number {} is not the slot that was read: the game goes on in slot {}.",
                     curProgressSelected, slotRead);
    curProgressSelected = slotRead;
}

void ProgressBase::Save() {
    for (const Field& field : _fields)
        SaveField(field);
    Preferences::Flush();
}

void ProgressBase::SaveField(const Field& field) {
    Guarded(field.Name, [&] { Preferences::SetString(KeyOf(field), field.Serialize()); });
}

void ProgressBase::SaveField(std::string_view fieldName) {
    GameCloudSaveWrapper::instance().SaveGameSave();
    const auto field = std::ranges::find(_fields, fieldName, &Field::Name);
    if (field != _fields.end())
        SaveField(*field);
    // A restore replaces the records one by one; they must reach the disk together.
    _isFlushDue = true;
}

std::string ProgressBase::SavedText() const {
    std::string text;
    for (const Field& field : _fields)
        text += field.Serialize() + "\n";
    return text;
}

void ProgressBase::ClearAllFields() {
    for (const Field& field : _fields)
        field.CreateDefaultField();
}

void ProgressBase::ChangeProgress(int newProgressIndex) {
    Save();
    curProgressSelected = newProgressIndex;
    LoadAllFields();
    curProgressSelected = newProgressIndex;
}

} // namespace gm
