// Reads the rules' sources and writes the census that two content rules compare with what content places:
//
//     census-sources SOURCE_DIR OUTPUT.cpp
//
// It lists every class declared at the top of a header under src/gameplay (the compiler keeps those that are
// components), and every animator parameter or state that a class sets through a member of its own, as
// `ShowAnimator->SetBool("is_ON", true)` inside `HUD_Revive::Show`. A name given by a constant of the file or of a
// header it includes or of a header of parameter names (one whose name ends in "_anim.h", as `garage_anim::kIsReady`),
// by `AnimId(...)`, by a choice of two or by a short function is followed to its text, and an animator reached
// through a choice, a node's own animator, a local variable, another class's instance or a helper of the file to its
// member; a name worked out at run time is not listed.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Source {
    std::string Include; // as the rules include it
    std::string Text;
};

std::vector<Source> Read(const fs::path& sources) {
    std::vector<Source> all;
    for (const auto& entry : fs::recursive_directory_iterator(sources / "gameplay")) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        all.push_back({fs::relative(entry.path(), sources).generic_string(), text.str()});
    }
    std::ranges::sort(all, {}, &Source::Include);
    return all;
}

bool IsHeader(const Source& source) {
    return source.Include.ends_with(".h");
}

// Classes at the top of a namespace of the game; a class template is told by its instances, so it is left out.
void ListClasses(const Source& source, std::set<std::string>& classes) {
    static const std::regex kDeclaration(
        R"(\n(namespace ([A-Za-z_:]+) \{|template [^\n]*\n(class|struct) \w+|(class|struct) (\w+)( final)? : ))");
    std::string space;
    for (auto it = std::sregex_iterator(source.Text.begin(), source.Text.end(), kDeclaration);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        if (match[2].matched)
            space = match[2];
        else if (match[5].matched && space.starts_with("gm"))
            classes.insert(space + "::" + match[5].str());
    }
}

struct Drive {
    std::string Class, Field, Kind, Name;
    auto operator<=>(const Drive&) const = default;
};

using Texts = std::vector<std::string>;

std::vector<std::string> Matches(const std::string& text, const std::regex& pattern, int group) {
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[group]);
    return found;
}

// The names that a file gives its parameters and states: constants (`constexpr AnimId kIsMove = "is_MOVE";`, a
// member `const AnimId _isOpen{"is_OPEN"};`, one holding the constants asset's hash), lists of them
// (`kFalls[] = {"is_01", "is_02"}`), and short functions that return one (`AnimId IsOn() { return ...; }`).
class NamedTexts {
public:
    explicit NamedTexts(const std::string& text) {
        // A value is a text, the constants asset's hash, or a name of a header of names (`shop_anim::kIsOpen`).
        static const std::regex kConstant(
            R"((\w+)(?: = |\{|\()(?:AnimatorHash\(|AnimId\(|Hash\()?("[^"]*"|GameConstants::instance\(\)\.\w+|(?:\w+::)+k\w+)[)}]*;)");
        static const std::regex kList(
            R"((k\w+)\[\] = \{((?:"[^"]*"|(?:\w+::)+k\w+)(?:,\s*(?:"[^"]*"|(?:\w+::)+k\w+))*)\};)");
        static const std::regex kElement(R"("[^"]*"|(?:\w+::)+k\w+)");
        static const std::regex kGetter(R"((\w+)\(\) \{\s*return (GameConstants::instance\(\)\.\w+|"[^"]*");)");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), kConstant); it != std::sregex_iterator(); ++it) {
            const std::string value = (*it)[2];
            if (value.substr(value.rfind(':') + 1) != (*it)[1]) // `kIsOn = anim::kIsOn` only says where it comes from
                _texts[(*it)[1]] = {value};
        }
        for (auto it = std::sregex_iterator(text.begin(), text.end(), kList); it != std::sregex_iterator(); ++it)
            _texts[(*it)[1]] = Matches((*it)[2], kElement, 0);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), kGetter); it != std::sregex_iterator(); ++it)
            _texts[(*it)[1].str() + "()"] = {(*it)[2]};
    }

    // What a name written in a call stands for; nothing when it is worked out at run time.
    Texts Of(std::string token, int depth = 0) const {
        static const std::regex kChoice(R"([\w.()!]+ \? (.+) : (.+))");
        static const std::regex kWrapped(R"((?:AnimId|Hash|AnimatorHash)\((.+)\))");
        static const std::regex kIndexed(R"((\w+)\[[^\]]*\])");
        static const std::regex kQualified(R"(\w+::(k\w+))");
        std::smatch match;
        if (std::regex_match(token, match, kChoice)) {
            Texts both = Of(match[1]);
            std::ranges::copy(Of(match[2]), std::back_inserter(both));
            return both;
        }
        if (std::regex_match(token, match, kWrapped))
            return Of(match[1], depth);
        if (token.starts_with("\"") || token.starts_with("GameConstants::"))
            return {token};
        if (std::regex_match(token, match, kIndexed) || std::regex_match(token, match, kQualified))
            token = match[1];
        token = token.substr(token.rfind(':') + 1); // a header's names are written with their namespace
        const auto found = _texts.find(token);
        if (found == _texts.end() || depth > 2)
            return {};
        Texts texts;
        for (const std::string& value : found->second) {
            if (value.starts_with("\"") || value.starts_with("GameConstants::"))
                texts.push_back(value);
            else
                std::ranges::copy(Of(value, depth + 1), std::back_inserter(texts)); // a name of a header of names
        }
        return texts;
    }

private:
    std::map<std::string, Texts> _texts;
};

// Where the code of each class begins: each method defined in a source file, or each class that a header declares.
std::vector<std::pair<size_t, std::string>> Owners(const Source& source) {
    static const std::regex kMethod(R"(\n[A-Za-z][\w:<>&*, ]*?\b(\w+)::~?\w+\([^;{]*\{)");
    static const std::regex kClass(R"(\n(?:class|struct) (\w+)[^;\n]*\{)");
    std::vector<std::pair<size_t, std::string>> owners;
    for (auto it = std::sregex_iterator(source.Text.begin(), source.Text.end(), IsHeader(source) ? kClass : kMethod);
         it != std::sregex_iterator(); ++it)
        owners.emplace_back(static_cast<size_t>(it->position(0)), (*it)[1]);
    return owners;
}

// The class whose code runs at `at`.
std::string ClassAt(const std::vector<std::pair<size_t, std::string>>& owners, size_t at) {
    const auto after = std::ranges::upper_bound(owners, at, {}, &std::pair<size_t, std::string>::first);
    return after == owners.begin() ? "" : std::prev(after)->second;
}

// The arguments of a call whose opening bracket is just before `at`, split at the top level.
std::vector<std::string> Arguments(const std::string& text, size_t at) {
    std::vector<std::string> arguments(1);
    for (int depth = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '(' || c == '[' || c == '{' || c == '<')
            ++depth;
        else if ((c == ')' || c == ']' || c == '}' || c == '>') && depth-- == 0)
            break;
        if (c == ',' && depth == 0)
            arguments.emplace_back();
        else if (c != ' ' || !arguments.back().empty())
            arguments.back() += c;
    }
    return arguments;
}

// An animator that a call reaches: a member of the class whose code makes the call, or of another class reached
// through its instance (`Level_Controller::Instance()->FinishParticles`).
struct Reached {
    std::string Class, Field; // an empty class is the caller's
};

// A free function of the file that drives an animator handed to it: `void JumpIfPresent(Animator& animator, AnimId
// state) { ... animator.Play(state); }`. Each call of it drives the animator and the name that the call passes.
struct Helper {
    std::string Name, Method;
    size_t Receiver;
    std::optional<size_t> NameArgument; // else the name is the helper's own
    std::string OwnName;
    size_t Begin, End;
};

const std::regex& AnimatorCall() {
    static const std::regex kCall(
        R"((\(\w+ \? \w+ : \w+\)|\b[\w:()]+(?:\[[^\]]*\])?(?:->Get<Animator>\(\))?)(->|\.)(SetBool|SetTrigger|SetInt|ResetTrigger|Play|CrossFade)\()");
    return kCall;
}

class FileDrives {
public:
    FileDrives(const Source& source, const std::string& included, const std::set<std::string>& classes)
        : _source(source), _named(included + source.Text), _classes(classes), _owners(Owners(source)) {
        FindHelpers();
    }

    void List(std::set<Drive>& drives) const {
        const std::string& text = _source.Text;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), AnimatorCall()); it != std::sregex_iterator();
             ++it) {
            const size_t at = static_cast<size_t>(it->position(0));
            if (InHelper(at, (*it)[1]))
                continue;
            const auto arguments = Arguments(text, at + static_cast<size_t>(it->length(0)));
            Add((*it)[1], (*it)[3], arguments.front(), at, drives);
        }
        for (const Helper& helper : _helpers) {
            const std::regex call("[^\\w.>:]" + helper.Name + "\\(");
            for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
                const size_t at = static_cast<size_t>(it->position(0));
                if (at + 1 == helper.Begin)
                    continue;
                const auto arguments = Arguments(text, at + static_cast<size_t>(it->length(0)));
                if (arguments.size() <= std::max(helper.Receiver, helper.NameArgument.value_or(0)))
                    continue;
                const std::string name = helper.NameArgument ? arguments[*helper.NameArgument] : helper.OwnName;
                Add(arguments[helper.Receiver], helper.Method, name, at, drives);
            }
        }
    }

private:
    void FindHelpers() {
        static const std::regex kFunction(R"(\n(?:static )?[A-Za-z][\w:<>&*]* (\w+)\(([^)]*)\) \{\n)");
        const std::string& text = _source.Text;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), kFunction); it != std::sregex_iterator(); ++it) {
            const size_t begin = static_cast<size_t>(it->position(0)) + 1;
            const size_t end = text.find("\n}\n", begin);
            std::vector<std::string> parameters;
            for (const std::string& parameter : Arguments((*it)[2].str() + ")", 0))
                parameters.push_back(parameter.substr(parameter.find_last_of(" &*") + 1));
            const std::string body = text.substr(begin, end - begin);
            for (auto call = std::sregex_iterator(body.begin(), body.end(), AnimatorCall());
                 call != std::sregex_iterator(); ++call) {
                const auto receiver = std::ranges::find(parameters, (*call)[1].str());
                if (receiver == parameters.end())
                    continue;
                static const std::regex kWrapped(R"((?:AnimId|Hash|AnimatorHash)\((\w+)\))");
                std::string name = Arguments(body, static_cast<size_t>(call->position(0) + call->length(0))).front();
                std::smatch wrapped;
                if (std::regex_match(name, wrapped, kWrapped))
                    name = wrapped[1];
                const auto named = std::ranges::find(parameters, name);
                Helper helper{(*it)[1], (*call)[3], size_t(receiver - parameters.begin()), std::nullopt, name,
                              begin,    end};
                if (named != parameters.end())
                    helper.NameArgument = size_t(named - parameters.begin());
                _helpers.push_back(helper);
            }
        }
    }

    bool InHelper(size_t at, const std::string& receiver) const {
        return std::ranges::any_of(_helpers, [&](const Helper& helper) {
            return at > helper.Begin && at < helper.End &&
                   std::regex_search(_source.Text.substr(helper.Begin, at - helper.Begin),
                                     std::regex("[ &*]" + receiver + "[,)]"));
        });
    }

    // The members that an expression for an animator names, following a local variable to what it was given.
    std::vector<Reached> Resolve(std::string expression, size_t at, int depth = 0) const {
        static const std::regex kChoice(R"(\(\w+ \? (\w+) : (\w+)\))");
        static const std::regex kInstance(R"((\w+)::Instance\(\)->(\w+)(?:->Get<Animator>\(\))?)");
        static const std::regex kMember(R"(\*?(\w+)(?:\[[^\]]*\])?(?:->Get<Animator>\(\))?)");
        std::smatch match;
        if (std::regex_match(expression, match, kChoice))
            return {{"", match[1]}, {"", match[2]}};
        if (std::regex_match(expression, match, kInstance))
            return {{match[1], match[2]}};
        if (!std::regex_match(expression, match, kMember))
            return {};
        const std::string name = match[1];
        const size_t from = FunctionStart(at);
        const std::string before = _source.Text.substr(from, at - from);
        const std::regex local("[\\w>&*] " + name +
                               R"( = (\*?[\w:]+(?:\(\))?(?:->\w+)*(?:\[[^\]]*\])?(?:->Get<Animator>\(\))?)\s*[;)])");
        std::smatch given;
        if (depth < 3 && std::regex_search(before, given, local))
            return Resolve(given[1], at, depth + 1);
        return {{"", name}};
    }

    size_t FunctionStart(size_t at) const {
        const size_t start = _source.Text.rfind("\n}\n", at);
        return start == std::string::npos ? 0 : start;
    }

    void Add(const std::string& receiver, const std::string& method, const std::string& nameToken, size_t at,
             std::set<Drive>& drives) const {
        const bool isState = method == "Play" || method == "CrossFade";
        const std::string caller = ClassAt(_owners, at);
        for (const Reached& reached : Resolve(receiver, at)) {
            const std::string owner = reached.Class.empty() ? caller : reached.Class;
            const auto known =
                std::ranges::find_if(_classes, [&](const std::string& c) { return c.ends_with("::" + owner); });
            if (owner.empty() || known == _classes.end())
                continue;
            for (const std::string& name : _named.Of(nameToken))
                drives.insert({*known, reached.Field, isState ? "State" : "Parameter", name});
        }
    }

    const Source& _source;
    NamedTexts _named;
    const std::set<std::string>& _classes;
    std::vector<std::pair<size_t, std::string>> _owners;
    std::vector<Helper> _helpers;
};

// A member of a class that holds animators, or a node whose animator it drives, as its header declares it.
struct Member {
    std::string Class, Field;
    auto operator<=>(const Member&) const = default;
};

std::set<Member> DeclaredMembers(const std::vector<Source>& sources, const std::set<std::string>& classes) {
    static const std::regex kMember(
        R"(\n    (?:Ref<Animator>|RefList<Animator>|Ref<Node>|std::vector<Ref<Animator>>) (\w+)(?: = [^;]*|\{[^;]*\})?;)");
    std::set<Member> members;
    for (const Source& source : sources) {
        if (!IsHeader(source))
            continue;
        const auto owners = Owners(source);
        for (auto it = std::sregex_iterator(source.Text.begin(), source.Text.end(), kMember);
             it != std::sregex_iterator(); ++it) {
            const std::string owner = ClassAt(owners, static_cast<size_t>(it->position(0)));
            const auto known =
                std::ranges::find_if(classes, [&](const std::string& c) { return c.ends_with("::" + owner); });
            if (!owner.empty() && known != classes.end())
                members.insert({*known, (*it)[1]});
        }
    }
    return members;
}

// The headers of the rules that a file includes, its own last, so that a name the file gives itself wins.
std::string IncludedTexts(const std::vector<Source>& sources, const Source& source) {
    static const std::regex kInclude(R"x(#include "(gameplay/[^"]+\.h)")x");
    const std::string own = source.Include.substr(0, source.Include.rfind('.')) + ".h";
    std::string texts, ownText;
    for (const std::string& include : Matches(source.Text, kInclude, 1)) {
        const auto found = std::ranges::find(sources, include, &Source::Include);
        if (found != sources.end() && found != std::ranges::find(sources, source.Include, &Source::Include))
            (include == own ? ownText : texts) += found->Text;
    }
    return texts + ownText;
}

bool IsParameterNames(const Source& source) {
    return source.Include.ends_with("_anim.h");
}

// The headers of parameter names, which any file may use.
std::string ParameterNames(const std::vector<Source>& sources) {
    std::string names;
    for (const Source& source : sources) {
        if (IsParameterNames(source))
            names += source.Text;
    }
    return names;
}

// Classes that the rules' own code adds to a node, as a singleton made on first use or a part added at run time:
// `Node::Create("_cheats").Add<GameCheats>()`. That code places them.
void ListAdded(const Source& source, std::map<std::string, std::string>& added) {
    static const std::regex kAdd(R"(\b(?:Add|GetOrAdd|PersistentInstance)<(\w+)>)");
    for (auto it = std::sregex_iterator(source.Text.begin(), source.Text.end(), kAdd); it != std::sregex_iterator();
         ++it)
        added.emplace((*it)[1], source.Include);
}

std::string Census(const std::vector<Source>& sources) {
    std::set<std::string> classes;
    for (const Source& source : sources) {
        if (IsHeader(source))
            ListClasses(source, classes);
    }
    std::set<Drive> drives;
    std::map<std::string, std::string> added;
    const std::string names = ParameterNames(sources);
    for (const Source& source : sources) {
        FileDrives(source, names + IncludedTexts(sources, source), classes).List(drives);
        ListAdded(source, added);
    }
    const std::set<Member> members = DeclaredMembers(sources, classes);

    std::string out = "// Made by the build from the sources under src/gameplay: do not edit.\n\n";
    for (const Source& source : sources) {
        if (IsHeader(source))
            out += "#include \"" + source.Include + "\"\n";
    }
    out += "\n#include \"lab/census/census.h\"\n\n";
    // The members that the drives reach, private ones too: an explicit instantiation may name any member.
    std::map<Member, int> reach;
    for (const Drive& drive : drives) {
        const Member member{drive.Class, drive.Field};
        if (members.contains(member) && reach.try_emplace(member, int(reach.size())).second)
            out += "GM_REACH(" + std::to_string(reach[member]) + ", " + drive.Class + ", " + drive.Field + ")\n";
    }
    out += "\nnamespace gm::lab {\n\n"
           "const std::vector<ComponentClass>& GameplayComponents() {\n"
           "    static const std::vector<ComponentClass> all = Components({\n";
    for (const std::string& name : classes)
        out += "        Candidate<::" + name + ">(\"" + name.substr(name.rfind(':') + 1) + "\"),\n";
    out += "    });\n    return all;\n}\n\n"
           "const std::vector<AddedByCode>& ComponentsAddedByCode() {\n"
           "    static const std::vector<AddedByCode> all = {\n";
    for (const auto& [name, file] : added)
        out += "        {\"" + name + "\", \"" + file + "\"},\n";
    out += "    };\n    return all;\n}\n\n"
           "const std::vector<AnimatorDrive>& AnimatorDrives() {\n"
           "    static const std::vector<AnimatorDrive> all = Reachable({\n";
    for (const Drive& drive : drives) {
        const auto reached = reach.find({drive.Class, drive.Field});
        if (reached != reach.end())
            out += "        GM_DRIVES_MEMBER(" + std::to_string(reached->second) + ", " + drive.Class + ", " +
                   drive.Field + ", " + drive.Kind + ", " + drive.Name + "),\n";
        else
            out += "        GM_DRIVES(" + drive.Class + ", " + drive.Field + ", " + drive.Kind + ", " + drive.Name +
                   "),\n";
    }
    out += "    });\n    return all;\n}\n\n} // namespace gm::lab\n";
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "census-sources SOURCE_DIR OUTPUT.cpp\n";
        return 2;
    }
    const std::string text = Census(Read(fs::path(argv[1]) / "src"));
    std::ifstream old(argv[2]);
    std::stringstream oldText;
    oldText << old.rdbuf();
    // Written only when it changes, so that an edit that changes no entry recompiles nothing here.
    if (oldText.str() != text)
        std::ofstream(argv[2]) << text;
    return 0;
}
