#include <unistd.h>

#include <map>
#include <mutex>
#include <numeric>
#include <set>

#include "app/launch.h"
#include "engine/core/assets.h"
#include "engine/core/strings.h"
#include "lab/commands/command.h"
#include "lab/commands/side_by_side.h"
#include "lab/validate/rule.h"

namespace gm::lab {
namespace {

// Between the breaches that one part's process writes out: a breach may run over several lines, and is led by the
// name of the rule that found it and a line's end.
constexpr char kBreachEnd = '\0';
constexpr char kRuleEnd = '\n';
constexpr char kNamesApart = ',';

// What each rule found, in their order, as one process checks their part together.
std::vector<std::vector<std::string>> BreachesOf(std::span<const Rule* const> rules, const std::string& overlay) {
    EngineOptions options = RepeatableOptions();
    options.SparesMemoryBetweenScenes = false; // a part builds a level after another, and its process soon ends
    Session session(std::move(options));
    std::vector<std::vector<std::string>> found(rules.size());
    const auto owner = [&](size_t rule) {
        for (const std::string& breach : session.TakeFailures()) {
            for (size_t i = 0; i < rules.size(); ++i) {
                if (i == rule || rule == rules.size())
                    found[i].push_back(breach);
            }
        }
    };
    Assets::Overlay(overlay);
    try {
        InstallGame();
        CheckTogether(rules, session, owner);
        RethrowStartupError();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    session.Quit();
    owner(rules.size());
    return found;
}

// One part of one rule, or of several that share what they look at, as a process checks it.
struct Job {
    std::vector<std::string> Names;
    const Rule* First = nullptr;
    int Part = 0;
    float Seconds = 0; // about how long it takes, of one core: as long as its longest rule alone
};

// What each rule found, by its name and part.
using Found = std::map<std::pair<std::string, int>, std::vector<std::string>>;

// Each part starts the whole game, which a process holds only one of, so each runs in a process of its own.
void CheckInOwnProcess(const Job& job, const std::string& overlay, Found& found) {
    std::string names;
    for (const std::string& name : job.Names)
        names += (names.empty() ? "" : std::string(1, kNamesApart)) + name;
    const std::string assets = overlay.empty() ? "" : " --assets " + ShellQuoted(overlay);
    const ChildRun run =
        RunThisProgram(fmt::format("validate --rule {} --part {}{}", ShellQuoted(names), job.Part, assets));
    for (size_t start = 0, end; (end = run.Output.find(kBreachEnd, start)) != run.Output.npos; start = end + 1) {
        const size_t named = run.Output.find(kRuleEnd, start);
        found[{run.Output.substr(start, named - start), job.Part}].push_back(
            run.Output.substr(named + 1, end - named - 1));
    }
    if (!run.IsSuccess) {
        for (const std::string& name : job.Names)
            found[{name, job.Part}].push_back("the rule's process ended before it had checked everything");
    }
}

// The one part of the rules named, which must share it, their breaches for the process that asked.
bool ValidateOne(const std::string& names, int part, const std::string& overlay) {
    std::vector<std::string> named;
    std::vector<const Rule*> rules;
    for (const std::string_view name : Split(names, kNamesApart)) {
        const auto entry = Registered<Rule>::All().find(std::string(name));
        if (entry == Registered<Rule>::All().end())
            throw StartupError(fmt::format("there is no rule {}", name));
        const Rule& rule = entry->second;
        if (part < 0 || part >= rule.Parts)
            throw StartupError(fmt::format("the rule {} has {} parts", name, rule.Parts));
        if (!rules.empty() && !rule.SharesWith(*rules.front()))
            throw StartupError(fmt::format("the rule {} shares no part with {}", name, named.front()));
        named.emplace_back(name);
        rules.push_back(&rule);
    }
    CurrentRulePart() = {.Index = part, .Count = rules.front()->Parts};
    const std::vector<std::vector<std::string>> found = BreachesOf(rules, overlay);
    for (size_t i = 0; i < rules.size(); ++i) {
        for (const std::string& breach : found[i])
            fmt::print("{}{}{}{}", named[i], kRuleEnd, breach, kBreachEnd);
    }
    return true;
}

// How far it has come, on the error stream: over and over on a terminal, otherwise at each quarter.
void ShowProgress(size_t done, size_t total) {
    if (isatty(STDERR_FILENO))
        fmt::print(stderr, "\rvalidate: {} of {} parts checked{}", done, total, done == total ? "\n" : "");
    else if (done * 4 / total != (done - 1) * 4 / total)
        fmt::print(stderr, "validate: {} of {} parts checked\n", done, total);
}

// The rules that the filter names, in their order.
std::vector<std::pair<std::string, const Rule*>> RulesOf(const std::string& filter) {
    std::vector<std::pair<std::string, const Rule*>> rules;
    for (const auto& [name, rule] : Registered<Rule>::All()) {
        if (name.find(filter) != name.npos)
            rules.emplace_back(name, &rule);
    }
    return rules;
}

// Every part of every rule, those that share a part joined in one job.
std::vector<Job> JobsOf(const std::vector<std::pair<std::string, const Rule*>>& rules) {
    std::vector<Job> jobs;
    for (const auto& [name, rule] : rules) {
        for (int part = 0; part < rule->Parts; ++part) {
            const auto shared = std::ranges::find_if(
                jobs, [&](const Job& job) { return job.Part == part && job.First->SharesWith(*rule); });
            if (shared != jobs.end()) {
                shared->Names.push_back(name);
                shared->Seconds = std::max(shared->Seconds, rule->Seconds);
            } else {
                jobs.push_back({{name}, rule, part, rule->Seconds});
            }
        }
    }
    return jobs;
}

// The longest first, so that the short ones fill in the time until the last of them ends.
std::vector<size_t> LongestFirst(const std::vector<Job>& jobs) {
    std::vector<size_t> order(jobs.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](size_t i) { return jobs[i].Seconds; });
    return order;
}

// In the rules' own order however they ended. A breach that two parts of a rule found, such as a level file that each
// part reads, is told once.
size_t PrintInRulesOrder(const std::vector<std::pair<std::string, const Rule*>>& rules, const Found& found) {
    size_t problems = 0;
    for (const auto& [name, rule] : rules) {
        std::set<std::string> inEarlierParts;
        for (int part = 0; part < rule->Parts; ++part) {
            const auto breaches = found.find({name, part});
            if (breaches == found.end())
                continue;
            for (const std::string& breach : breaches->second) {
                if (inEarlierParts.contains(breach))
                    continue;
                fmt::print("{}: {}\n", name, breach);
                ++problems;
            }
            inEarlierParts.insert(breaches->second.begin(), breaches->second.end());
        }
    }
    return problems;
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

    const std::vector<std::pair<std::string, const Rule*>> rules = RulesOf(filter);
    const std::vector<Job> jobs = JobsOf(rules);
    const std::vector<size_t> order = LongestFirst(jobs);
    Found found;
    std::mutex finding;
    size_t done = 0;
    RunSideBySide(
        jobs.size(), threads,
        [&](size_t i) {
            Found own;
            CheckInOwnProcess(jobs[order[i]], overlay, own);
            const std::lock_guard lock(finding);
            found.merge(own);
        },
        [&](size_t) { ShowProgress(++done, jobs.size()); });

    const size_t problems = PrintInRulesOrder(rules, found);
    fmt::print("validate: {} rules checked, {} problems\n", rules.size(), problems);
    return problems == 0 && (!rules.empty() || filter.empty());
}

const Registered<Command> kCommand("validate",
                                   {"[FILTER] [--assets FOLDER] [--jobs N]",
                                    "checks the content's rules, N at once (one a core); files in FOLDER replace the "
                                    "game's own",
                                    Validate});

} // namespace
} // namespace gm::lab
