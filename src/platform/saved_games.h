#pragma once

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "platform/later.h"

#include <memory>
#include <optional>
#include <string>

namespace gm {

// A handle to one saved game as it stood when it was opened or written.
struct SavedGame {
    std::string Name;
    DateTime LastModified; // UTC
    TimeSpan PlayedTime;
    std::string Description;
};

// The game services' saved games, kept as files in a folder of their own (ServiceSettings::SavedGamesFolder), which a
// player may point at a synced drive. A slot that was never written opens and reads as empty. A commit replaces its
// file whole or not at all, and the copy with the longer played time wins: one that a commit would shorten stays.
namespace SavedGames {

enum class DataSource { ReadCacheOrNetwork };
enum class ConflictResolution { UseLongestPlaytime };

using Handle = std::shared_ptr<const SavedGame>;

struct Update {
    TimeSpan PlayedTime;
    std::string Description;
    std::optional<std::string> CoverPng; // none keeps the cover it had
};

// All answer in a later frame.
void Open(const std::string& name, DataSource source, ConflictResolution rule, Action<bool, Handle> onOpened);
void Read(const Handle& game, Action<bool, std::optional<std::string>> onRead);
void Commit(const Handle& game, const Update& update, std::string data, Action<bool, Handle> onCommitted);

// Empty when the game keeps no files: then the saved games live only as long as the engine.
std::string Folder();
// The cover picture as stored, empty when there is none.
std::string CoverOf(const std::string& name);

struct FaultSwitches {
    platform::FaultSwitch Open;
    platform::FaultSwitch Read;
    platform::FaultSwitch Commit;
    platform::FaultSwitch ReadsNothing; // a read succeeds without data
};
FaultSwitches& Faults();

} // namespace SavedGames

} // namespace gm
