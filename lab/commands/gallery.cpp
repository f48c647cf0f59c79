#include "app/launch.h"
#include "lab/commands/command.h"
#include "lab/gallery/exhibit.h"
#include "platform/user_folders.h"

namespace gm::lab {
namespace {

struct Tally {
    int Files = 0;
    int Problems = 0;
};

void Photograph(const std::string& name, const Exhibit& exhibit, const std::string& folder, Tally& tally) {
    const TemporaryFolder data;
    EngineOptions options = RepeatableOptions(Display::Offscreen);
    options.Width = exhibit.Width;
    options.Height = exhibit.Height;
    options.DataFolder = data.Path();

    Studio studio(options, folder);
    InstallGame();
    Guarded(name, [&] { exhibit.Show(studio); });
    RethrowStartupError();
    studio.Quit();

    tally.Files += studio.FilesWritten();
    for (const std::string& failure : studio.TakeFailures()) {
        fmt::print("{}: {}\n", name, failure);
        ++tally.Problems;
    }
}

bool Gallery(CommandLine& arguments) {
    const auto folder = arguments.TakeWord();
    const std::string filter = arguments.TakeWord().value_or("");
    arguments.RejectLeftovers();
    if (!folder)
        throw StartupError("gallery needs a folder to write to: see --help");

    Tally tally;
    for (const auto& [name, exhibit] : Registered<Exhibit>::All()) {
        if (name.find(filter) != name.npos)
            Photograph(name, exhibit, *folder, tally);
    }
    fmt::print("gallery: {} files in {}, {} problems\n", tally.Files, *folder, tally.Problems);
    return tally.Files > 0 && tally.Problems == 0;
}

const Registered<Command> kCommand("gallery",
                                   {"DIR [FILTER]",
                                    "writes pictures and sounds of the exhibits whose name holds FILTER", Gallery});

} // namespace
} // namespace gm::lab
