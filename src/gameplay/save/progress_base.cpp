#include "gameplay/save/progress_base.h"

#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/storage/xml_record.h"
#include "gameplay/services/game_cloud_save_wrapper.h"

namespace gm {
namespace {

constexpr int kFirstNumberedSlot = 2;

std::string ReadEntry(const std::string& key) {
    return Preferences::GetString(key, ToText(Preferences::GetInt(key)));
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
    if (std::exchange(_isFlushDue, false))
        Preferences::Flush();
}

void ProgressBase::OnAppPause(bool) {
    Save();
}

void ProgressBase::OnAppQuit() {
    Save();
}

std::string ProgressBase::KeyOf(const Field& field) const {
    const std::string slot = curProgressSelected >= kFirstNumberedSlot ? ToText(curProgressSelected) : "";
    return fmt::format("{}{}+{}", slot, field.TypeName, field.Name);
}

void ProgressBase::LoadAllFields() {
    for (const Field& field : _fields)
        LoadField(field);
}

void ProgressBase::LoadField(const Field& field) {
    const std::string key = KeyOf(field);
    if (!Preferences::HasKey(key)) {
        field.CreateDefaultField();
        return;
    }
    const std::string text = ReadEntry(key);
    try {
        field.Deserialize(text);
    } catch (const XmlError& error) {
        Log::Error("the saved entry {} cannot be read ({}): it starts afresh, and its text is kept as {}", key,
                   error.what(), KeepUnreadable(key, text));
        field.CreateDefaultField();
    }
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
