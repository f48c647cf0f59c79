#include <unistd.h>

#include <numeric>
#include <set>

#include "app/launch.h"
#include "engine/core/assets.h"
#include "lab/commands/command.h"
#include "lab/commands/side_by_side.h"
#include "lab/validate/rule.h"

namespace gm::lab {
namespace {

// Between the breaches that one rule's process writes out: a breach may run over several lines.
constexpr char kBreachEnd = '\0';

std::vector<std::string> BreachesOf(const Rule& rule, const std::string& overlay) {
    Session session;
    Assets::Overlay(overlay);
    try {
        InstallGame();
        rule.Check(session);
        RethrowStartupError();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    session.Quit();
    return session.TakeFailures();
}

// One part of one rule, as a process checks it.
struct Job {
    std::string Name;
    int Part = 0;
};

// Each rule starts the whole game, which a process holds only one of, so each runs in a process of its own.
std::vector<std::string> BreachesInOwnProcess(const Job& job, const std::string& overlay) {
    const std::string assets = overlay.empty() ? "" : " --assets " + ShellQuoted(overlay);
    const ChildRun run =
        RunThisProgram(fmt::format("validate --rule {} --part {}{}", ShellQuoted(job.Name), job.Part, assets));
    std::vector<std::string> breaches;
    for (size_t start = 0, end; (end = run.Output.find(kBreachEnd, start)) != run.Output.npos; start = end + 1)
        breaches.push_back(run.Output.substr(start, end - start));
    if (!run.IsSuccess)
        breaches.push_back("the rule's process ended before it had checked everything");
    return breaches;
}

// The one part of the one rule named, its breaches for the process that asked.
bool ValidateOne(const std::string& name, int part, const std::string& overlay) {
    const auto [entry, end] = Registered<Rule>::All().equal_range(name);
    if (entry == end)
        throw StartupError(fmt::format("there is no rule {}", name));
    const Rule& rule = entry->second;
    if (part < 0 || part >= rule.Parts)
        throw StartupError(fmt::format("the rule {} has {} parts", name, rule.Parts));
    CurrentRulePart() = {.Index = part, .Count = rule.Parts};
    for (const std::string& breach : BreachesOf(rule, overlay))
        fmt::print("{}{}", breach, kBreachEnd);
    return true;
}

// How far it has come, on the error stream: over and over on a terminal, otherwise at each quarter.
void ShowProgress(size_t done, size_t total) {
    if (isatty(STDERR_FILENO))
        fmt::print(stderr, "\rvalidate: {} of {} parts checked{}", done, total, done == total ? "\n" : "");
    else if (done * 4 / total != (done - 1) * 4 / total)
        fmt::print(stderr, "validate: {} of {} parts checked\n", done, total);
}

// Every part of every rule that the filter names, the rules in their order and the parts of each in theirs.
std::vector<Job> JobsOf(const std::string& filter, int& rules) {
    std::vector<Job> jobs;
    for (const auto& [name, rule] : Registered<Rule>::All()) {
        if (name.find(filter) == name.npos)
            continue;
        ++rules;
        for (int part = 0; part < rule.Parts; ++part)
            jobs.push_back({name, part});
    }
    return jobs;
}

// The rules that run whole first, as one of them may take long; the parts of split rules, each short, then fill in
// the time until the last of them ends.
std::vector<size_t> WholeRulesFirst(const std::vector<Job>& jobs) {
    std::vector<size_t> order(jobs.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_partition(
        order, [&](size_t i) { return Registered<Rule>::All().find(jobs[i].Name)->second.Parts == 1; });
    return order;
}

bool Validate(CommandLine& arguments) {
    const std::string overlay = arguments.TakeValue("--assets").value_or("");
    const int threads = arguments.TakeNumber("--jobs").value_or(JobsOfMachine());
    if (const std::optional<std::string> one = arguments.TakeValue("--rule")) {
        const int part = arguments.TakeNumber("--part").value_or(0);
        arguments.RejectLeftovers();
        return ValidateOne(*one, part, overlay);
    }
    const std::string filter = arguments.TakeWord().value_or("");
    arguments.RejectLeftovers();

    int rules = 0;
    const std::vector<Job> jobs = JobsOf(filter, rules);
    const std::vector<size_t> order = WholeRulesFirst(jobs);
    std::vector<std::vector<std::string>> breaches(jobs.size());
    size_t done = 0;
    RunSideBySide(
        jobs.size(), threads, [&](size_t i) { breaches[order[i]] = BreachesInOwnProcess(jobs[order[i]], overlay); },
        [&](size_t) { ShowProgress(++done, jobs.size()); });

    // In the rules' own order however they ended. A breach that two parts of a rule found, such as a level file that
    // each part reads, is told once.
    size_t problems = 0;
    std::set<std::string> inEarlierParts, inThisPart;
    for (size_t i = 0; i < jobs.size(); ++i) {
        if (jobs[i].Part == 0)
            inEarlierParts.clear();
        for (const std::string& breach : breaches[i]) {
            if (inEarlierParts.contains(breach))
                continue;
            fmt::print("{}: {}\n", jobs[i].Name, breach);
            inThisPart.insert(breach);
            ++problems;
        }
        inEarlierParts.merge(inThisPart);
        inThisPart.clear();
    }
    fmt::print("validate: {} rules checked, {} problems\n", rules, problems);
    return problems == 0 && (rules > 0 || filter.empty());
}

const Registered<Command> kCommand("validate",
                                   {"[FILTER] [--assets FOLDER] [--jobs N]",
                                    "checks the content's rules, N at once (one a core); files in FOLDER replace the "
                                    "game's own",
                                    Validate});

} // namespace
} // namespace gm::lab
