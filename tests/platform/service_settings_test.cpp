/*
 * Puts a services.json into a data folder, starts an engine session on that folder and checks what
 * becomes of the file. Bad files must surface as a StartupError thrown out of Read, while a good
 * or absent one shows in the settings that Read returns. The fixture is built anew for each test,
 * so no file carries over from one test to the next.
 */
#include "platform/service_settings.h"
#include "platform/user_folders.h"
#include "support/engine_test.h"

#include <filesystem>
#include <fstream>

namespace gm {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ServiceSettingsFile : public testing::Test {
protected:
    // The settings as a run of the game on this data folder reads them.
    ServiceSettings Read() {
        EngineOptions options = RepeatableOptions();
        options.DataFolder = data.Path();
        Session session(options);
        // Copied out while the session still lives, since the session ends with this call.
        return ServiceSettings::Current();
    }

    std::string Path() const { return data.Path() + "/" + ServiceSettings::kFileName; }

    TemporaryFolder data;
};

TEST_F(ServiceSettingsFile, WhatCannotBeSettingsStopsTheGameWithALineThatSaysWhy) {
    // The last text holds 2 << 20 = 2,097,152 letters, which is 2048 KiB and twice the limit.
    const std::pair<std::string, const char*> files[] = {
        {R"({"LogFileKilobytes": -1})", "LogFileKilobytes must be at least 1, not -1"},
        {R"({"LogFileKilobytes": 0})", "LogFileKilobytes must be at least 1"},
        {R"({"AdSeconds": -5})", "AdSeconds must lie between 0 and 3600, not -5"},
        {R"({"AdSeconds": 1e30})", "AdSeconds must lie between 0 and 3600"},
        {"{\"ConfigHost\": \"" + std::string(2 << 20, 'x') + "\"}", "is larger than 1024 KiB"},
    };
    for (const auto& [text, reason] : files) {
        SCOPED_TRACE(reason);
        // The unnamed stream closes at the end of this statement, so the whole text is written
        // before Read looks for it.
        std::ofstream(Path(), std::ios::trunc) << text;
        EXPECT_THAT([&] { Read(); }, ThrowsMessage<StartupError>(HasSubstr(reason)));
    }
}

TEST_F(ServiceSettingsFile, AFolderInItsPlaceIsNamedAsOne) {
    std::filesystem::create_directory(Path());
    EXPECT_THAT([&] { Read(); }, ThrowsMessage<StartupError>(HasSubstr("services.json is not a file")));
}

TEST_F(ServiceSettingsFile, NoFileGivesTheDefaultsAndAGoodOneIsTaken) {
    EXPECT_EQ(Read().LogFileKilobytes, 256);
    // Both values sit on their lower bounds, 1 and 0, so a check that left the bounds out would
    // throw here.
    std::ofstream(Path()) << R"({"LogFileKilobytes": 1, "AdSeconds": 0})";
    EXPECT_EQ(Read().LogFileKilobytes, 1);
}

} // namespace
} // namespace gm
