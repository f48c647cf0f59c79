#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gm {

// Keeps fields in the preferences, one entry of text each, and saves them all after every scene load and whenever the
// application pauses, resumes or quits.
class ProgressBase : public Component {
public:
    // The slot. It is loaded last, so every start reads the first slot, whose keys carry no number; the slot that was
    // read is the slot that is saved.
    int curProgressSelected = 1;

    void Save();
    // Save, at the end of this frame: what the player has just been given must outlast even a kill.
    void SaveAtFrameEnd() { _isSaveDue = true; }
    void LoadAllFields();
    void ClearAllFields();
    // Every field as it would be saved now.
    std::string SavedText() const;
    // Saves this slot and loads that one.
    virtual void ChangeProgress(int newProgressIndex);

protected:
    struct Field {
        std::string TypeName;
        std::string Name;
        std::function<std::string()> Serialize;
        std::function<void(std::string_view)> Deserialize; // throws XmlError, and then changes nothing
        // Keeps what can be read of a damaged text, and returns what could not be read, and why.
        std::function<std::vector<std::string>(std::string_view)> DeserializeWhatCan;
        std::function<void()> CreateDefaultField;
    };

    ProgressBase();
    void AddField(Field field);
    // Asks for a cloud upload and saves the one field.
    void SaveField(std::string_view fieldName);

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    std::string KeyOf(const Field& field) const;
    void LoadField(const Field& field, bool isSlotSaved);
    void LoadStored(const Field& field, const std::string& key);
    void LoadLost(const Field& field, const std::string& key);
    void KeepToSlotRead(int slotRead);
    void SaveField(const Field& field);

    std::vector<Field> _fields;
    bool _isFlushDue = false;
    bool _isSaveDue = false;
};

} // namespace gm
