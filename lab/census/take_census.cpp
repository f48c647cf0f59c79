// The census lists every class declared at the top of a header under src/gameplay (the compiler keeps those that are
// components), every class that the code adds to a node itself, and every animator parameter or state that a class
// sets through a member of its own, as `ShowAnimator->SetBool("is_ON", true)` inside `HUD_Revive::Show`.

#include "lab/census/take_census.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "lab/census/class_shapes.h"
#include "lab/census/named_texts.h"

namespace gm::lab::census {
namespace {

namespace fs = std::filesystem;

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

// One parameter set or state played on the animators that a member holds; with an element, the member is a list of
// structs and the animator is that field of each (`garageDroneSlots[].Animator`).
struct Drive {
    std::string Class, Field, Element, Kind, Name;
    auto operator<=>(const Drive&) const = default;
};

// An animator that a call reaches: a member of the class whose code makes the call, or of another class.
struct Reached {
    std::string Class, Field, Element; // an empty class is the caller's
};

// A function of the file that drives an animator handed to it, or one of its class's own with a name handed to it:
// `void JumpIfPresent(Animator& animator, AnimId state) { ... animator.Play(state); }`, `Routine
// Car_Ram::Reload(AnimId parameter) { ... ShowAnimator->SetBool(parameter, true); }`. Each call of it drives the
// animator and the name that the call passes. A function that hands a parameter of its own on to a helper is a helper
// too, however many calls the name goes through: `void Door::Open(AnimId leaf) { Swing(leaf); }`.
struct Helper {
    std::string Name, Method, Class; // no class for a free function
    std::optional<size_t> Receiver;  // else the animator is the helper's own
    std::vector<Reached> OwnReceiver;
    std::optional<size_t> NameArgument; // else the name is the helper's own
    Texts OwnNames;
    size_t CallAt;
};

// A function that a source file defines, with the names of its parameters.
struct Function {
    size_t Begin, End;
    std::string Name, Owner; // no owner for a free function
    std::vector<std::string> Parameters;
};

const std::regex& AnimatorCall() {
    static const std::regex kCall(
        R"((\(\w+ \? \w+ : \w+\)|\b[\w:()]+(?:\[[^\]]*\])?(?:(?:->|\.)\w+)*(?:->Get<Animator>\(\))?)(->|\.)(SetBool|SetTrigger|SetInt|ResetTrigger|Play|CrossFade)\()");
    return kCall;
}

std::string Short(const std::string& name) {
    return name.substr(name.rfind(':') + 1);
}

class FileDrives {
public:
    FileDrives(const Source& source, const std::string& included, const Shapes& shapes)
        : _source(source), _named(included + source.Text), _shapes(shapes), _owners(OwnersOf(source)) {
        FindFunctions();
        FindHelpers();
    }

    const std::vector<Helper>& Helpers() const { return _helpers; }

    // Adds the file's functions that hand a parameter on to a helper, of this file or one of the `methods`; true when
    // it found any that it did not have.
    bool Relay(const std::vector<Helper>& methods) {
        std::vector<Helper> known = methods;
        std::ranges::copy_if(_helpers, std::back_inserter(known), [](const Helper& h) { return h.Class.empty(); });
        bool found = false;
        for (const Function& function : _functions) {
            for (const Helper& helper : known)
                found |= RelayCalls(function, helper);
        }
        return found;
    }

    // `methods` are the helpers that are methods, of every file: a class's methods are called from the files of the
    // classes derived from it too.
    void List(const std::vector<Helper>& methods, std::set<Drive>& drives) const {
        const std::string& text = _source.Text;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), AnimatorCall()); it != std::sregex_iterator();
             ++it) {
            const size_t at = static_cast<size_t>(it->position(0));
            if (std::ranges::count(_helpers, at, &Helper::CallAt) > 0)
                continue;
            const auto arguments = Arguments(text, at + static_cast<size_t>(it->length(0)));
            Add(Resolve((*it)[1], at), ClassAt(_owners, at), (*it)[3], Names(arguments.front(), at), drives);
        }
        for (const Helper& helper : _helpers) {
            if (helper.Class.empty())
                ListCalls(helper, drives);
        }
        for (const Helper& helper : methods)
            ListCalls(helper, drives);
    }

private:
    void ListCalls(const Helper& helper, std::set<Drive>& drives) const {
        const std::string& text = _source.Text;
        const std::regex call("[^\\w.>:]" + helper.Name + "\\(");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
            const size_t at = static_cast<size_t>(it->position(0));
            const std::string caller = ClassAt(_owners, at);
            if ((!helper.Class.empty() && !Derives(caller, helper.Class)) || IsRelayed(at))
                continue;
            const auto arguments = Arguments(text, at + static_cast<size_t>(it->length(0)));
            if (arguments.size() <= std::max(helper.Receiver.value_or(0), helper.NameArgument.value_or(0)))
                continue;
            const Texts names = helper.NameArgument ? Names(arguments[*helper.NameArgument], at) : helper.OwnNames;
            const std::vector<Reached> reached =
                helper.Receiver ? Resolve(arguments[*helper.Receiver], at) : helper.OwnReceiver;
            Add(reached, caller, helper.Method, names, drives);
        }
    }

    // `Garage_UI_Equipment` derives from itself; `StrikingRams` derives from `Car_Ram` through its header.
    bool Derives(const std::string& caller, const std::string& base) const {
        std::string at = caller;
        for (int depth = 0; depth < 8 && !at.empty(); ++depth) {
            if (at == base)
                return true;
            const auto shape = _shapes.find(FullName(_shapes, at));
            if (shape == _shapes.end())
                return false;
            at = Short(shape->second.Base);
        }
        return false;
    }

    void FindFunctions() {
        static const std::regex kFunction(
            R"(\n(?:static )?[A-Za-z][\w:<>&*]* ((?:\w+::)*)(\w+)\(([^)]*)\)(?: const)? \{\n)");
        const std::string& text = _source.Text;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), kFunction); it != std::sregex_iterator(); ++it) {
            Function function;
            function.Begin = static_cast<size_t>(it->position(0)) + 1;
            function.End = text.find("\n}\n", function.Begin);
            function.Name = (*it)[2];
            function.Owner = (*it)[1].length() == 0 ? "" : ClassAt(_owners, function.Begin + 1);
            for (const std::string& parameter : Arguments((*it)[3].str() + ")", 0))
                function.Parameters.push_back(parameter.substr(parameter.find_last_of(" &*") + 1));
            _functions.push_back(std::move(function));
        }
    }

    static std::optional<size_t> ParameterNamed(const Function& function, std::string argument) {
        static const std::regex kWrapped(R"((?:AnimId|Hash|AnimatorHash)\((\w+)\))");
        std::smatch wrapped;
        if (std::regex_match(argument, wrapped, kWrapped))
            argument = wrapped[1];
        if (argument.starts_with('*'))
            argument.erase(0, 1);
        const auto found = std::ranges::find(function.Parameters, argument);
        return found == function.Parameters.end() ? std::nullopt
                                                  : std::optional(size_t(found - function.Parameters.begin()));
    }

    void FindHelpers() {
        const std::string& text = _source.Text;
        for (const Function& function : _functions) {
            const std::string body = text.substr(function.Begin, function.End - function.Begin);
            for (auto call = std::sregex_iterator(body.begin(), body.end(), AnimatorCall());
                 call != std::sregex_iterator(); ++call) {
                const size_t callAt = function.Begin + static_cast<size_t>(call->position(0));
                const std::string name =
                    Arguments(body, static_cast<size_t>(call->position(0) + call->length(0))).front();
                const auto receiver = ParameterNamed(function, (*call)[1]);
                const auto named = ParameterNamed(function, name);
                if (!receiver && (!named || function.Owner.empty()))
                    continue; // a call of the function's own, listed where it is
                Helper helper{function.Name, (*call)[3], function.Owner};
                helper.CallAt = callAt;
                helper.Receiver = receiver;
                if (!receiver) // the caller's, which may be a class derived from the helper's
                    helper.OwnReceiver = Resolve((*call)[1], callAt);
                helper.NameArgument = named;
                if (!named)
                    helper.OwnNames = Names(name, callAt);
                _helpers.push_back(helper);
            }
        }
    }

    // The calls of `helper` in `function` that hand it a parameter of the function's own, each a helper of its own.
    bool RelayCalls(const Function& function, const Helper& helper) {
        if (!helper.Class.empty() && !Derives(function.Owner, helper.Class))
            return false;
        const std::string& text = _source.Text;
        const std::regex call("[^\\w.>:]" + helper.Name + "\\(");
        const auto from = text.begin() + static_cast<std::ptrdiff_t>(function.Begin);
        const auto to = text.begin() + static_cast<std::ptrdiff_t>(function.End);
        bool found = false;
        for (auto it = std::sregex_iterator(from, to, call); it != std::sregex_iterator(); ++it) {
            const size_t at = function.Begin + static_cast<size_t>(it->position(0));
            const auto arguments = Arguments(text, at + static_cast<size_t>(it->length(0)));
            if (IsRelayed(at) ||
                arguments.size() <= std::max(helper.Receiver.value_or(0), helper.NameArgument.value_or(0)))
                continue;
            const auto receiver =
                helper.Receiver ? ParameterNamed(function, arguments[*helper.Receiver]) : std::nullopt;
            const auto named =
                helper.NameArgument ? ParameterNamed(function, arguments[*helper.NameArgument]) : std::nullopt;
            if (!receiver && (!named || function.Owner.empty()))
                continue;
            Helper relay{function.Name, helper.Method, function.Owner};
            relay.CallAt = at;
            relay.Receiver = receiver;
            if (!receiver)
                relay.OwnReceiver = helper.Receiver ? Resolve(arguments[*helper.Receiver], at) : helper.OwnReceiver;
            relay.NameArgument = named;
            if (!named)
                relay.OwnNames = helper.NameArgument ? Names(arguments[*helper.NameArgument], at) : helper.OwnNames;
            _helpers.push_back(std::move(relay));
            found = true;
        }
        return found;
    }

    bool IsRelayed(size_t at) const { return std::ranges::count(_helpers, at, &Helper::CallAt) > 0; }

    size_t FunctionStart(size_t at) const {
        const size_t start = _source.Text.rfind("\n}\n", at);
        return start == std::string::npos ? 0 : start;
    }

    std::string Before(size_t at) const {
        const size_t from = FunctionStart(at);
        return _source.Text.substr(from, at - from);
    }

    // A name that a loop takes from a list (`for (const std::string_view step : kSteps)`) or from a column of a
    // table (`for (const auto& [kind, name] : kArrows)`) is each of them.
    Texts Names(const std::string& token, size_t at) const {
        static const std::regex kLoop(R"(for \((?:const )?[\w:<>]+[&*]? (?:(\w+)|\[([\w, ]+)\]) : (\w+)\))");
        const std::string before = Before(at);
        for (auto it = std::sregex_iterator(before.begin(), before.end(), kLoop); it != std::sregex_iterator(); ++it) {
            if ((*it)[1] == token)
                return _named.Of((*it)[3].str() + "[]");
            const auto bound = Arguments((*it)[2].str() + "]", 0);
            const auto column = std::ranges::find(bound, token);
            if ((*it)[2].matched && column != bound.end())
                return _named.Column((*it)[3], size_t(column - bound.begin()));
        }
        return _named.Of(token);
    }

    const Shape* ShapeOf(const std::string& name) const {
        const auto found = _shapes.find(FullName(_shapes, name));
        return found == _shapes.end() ? nullptr : &found->second;
    }

    // The class that an expression is an instance of: `Level_Controller::Instance()`, a member `Ref<Car> car`, a
    // local given either, or a chain of them (`presenter->UI_TakePanel`).
    std::string ClassOf(const std::string& expression, size_t at, const std::string& caller, int depth = 0) const {
        static const std::regex kInstance(R"((\w+)::Instance\(\))");
        static const std::regex kRef(R"(Ref<(\w+)>)");
        static const std::regex kChain(R"((.+)(?:->|\.)(\w+))");
        std::smatch match;
        if (depth > 3)
            return "";
        if (std::regex_match(expression, match, kInstance))
            return match[1];
        if (std::regex_match(expression, match, kChain)) {
            const Shape* shape = ShapeOf(ClassOf(match[1], at, caller, depth + 1));
            const Declared* member = shape ? Find(shape->Members, match[2]) : nullptr;
            std::smatch type;
            return member && std::regex_match(member->Type, type, kRef) ? type[1].str() : "";
        }
        const Shape* shape = ShapeOf(caller);
        if (const Declared* member = shape ? Find(shape->Members, expression) : nullptr) {
            return std::regex_match(member->Type, match, kRef) ? match[1].str() : "";
        }
        const std::regex local("[\\w>&*] " + expression + R"( = ([\w:]+(?:\(\))?)[;)])");
        const std::string before = Before(at);
        return std::regex_search(before, match, local) ? ClassOf(match[1], at, caller, depth + 1) : "";
    }

    // The animators of a struct declared in a class: each element of the lists of it that the class holds, or, where
    // it holds none, each animator member that the file points at (`{&UI_TopPane::Alloy_Anim, ...}`), as a struct
    // made of them is.
    std::vector<Reached> OfStruct(const std::string& owner, const Shape& shape, const std::string& name,
                                  const std::string& field) const {
        const Declared* declared = Find(shape.Structs.at(name), field);
        if (!declared || !HoldsAnimators(declared->Type))
            return {};
        std::vector<Reached> reached;
        const std::regex list("(?:std::vector|std::array)<" + name + "\\b.*");
        for (const Declared& member : shape.Members) {
            if (std::regex_match(member.Type, list))
                reached.push_back({Short(owner), member.Name, field});
        }
        if (!reached.empty())
            return reached;
        const std::regex pointed("&" + Short(owner) + R"(::(\w+))");
        const std::string& text = _source.Text;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), pointed); it != std::sregex_iterator(); ++it) {
            const Declared* member = Find(shape.Members, (*it)[1]);
            if (member && HoldsAnimators(member->Type))
                reached.push_back({Short(owner), member->Name, ""});
        }
        return reached;
    }

    // `block.UFOBlockLevel_Animator` where `block` is declared in the function as a struct of some class.
    std::vector<Reached> OfStructVariable(const std::string& variable, const std::string& field, size_t at) const {
        const std::string before = Before(at);
        for (const auto& [owner, shape] : _shapes) {
            for (const auto& [name, fields] : shape.Structs) {
                if (Find(fields, field) &&
                    std::regex_search(before, std::regex("\\b" + name + "[&*]? " + variable + "\\b")))
                    return OfStruct(owner, shape, name, field);
            }
        }
        return {};
    }

    // A method of the class that gives an animator: `Ref<Animator> GiftBoxTimer3D::Accelerating() const { return
    // Vip() ? animatorAcceleratingVIP : animatorAccelerating; }` reaches each member that it may return.
    std::vector<Reached> OfGetter(const std::string& getter, const std::string& caller) const {
        const Shape* shape = ShapeOf(caller);
        const std::regex definition("\\b" + caller + "::" + getter + R"(\([^)]*\)(?: const)? \{([\s\S]*?)\n\})");
        std::smatch body;
        if (!shape || !std::regex_search(_source.Text, body, definition))
            return {};
        static const std::regex kReturn(R"(return ([^;]*);)");
        static const std::regex kName(R"(\b[A-Za-z_]\w*\b)");
        std::vector<Reached> reached;
        const std::string code = body[1];
        for (const std::string& returned : [&] {
                 std::vector<std::string> all;
                 for (auto it = std::sregex_iterator(code.begin(), code.end(), kReturn); it != std::sregex_iterator();
                      ++it)
                     all.push_back((*it)[1]);
                 return all;
             }()) {
            for (auto it = std::sregex_iterator(returned.begin(), returned.end(), kName); it != std::sregex_iterator();
                 ++it) {
                for (const std::string& name : MembersNamedBy((*it)[0])) {
                    const Declared* member = Find(shape->Members, name);
                    if (member && HoldsAnimators(member->Type))
                        reached.push_back({"", member->Name, ""});
                }
            }
        }
        return reached;
    }

    // The name itself, or the members that a table of member pointers of that name lists: `return this->*kAnimarots[
    // kind];` with `constexpr Ref<Animator> Locked::* kAnimarots[5] = {&Locked::CurencyAlloy_Animarot, ...};`.
    std::vector<std::string> MembersNamedBy(const std::string& name) const {
        const std::regex table("\\b" + name + R"(\[[^\]]*\] = \{([^}]*)\})");
        std::smatch listed;
        if (!std::regex_search(_source.Text, listed, table))
            return {name};
        static const std::regex kPointer(R"(&\w+::(\w+))");
        std::vector<std::string> members;
        const std::string entries = listed[1];
        for (auto it = std::sregex_iterator(entries.begin(), entries.end(), kPointer); it != std::sregex_iterator();
             ++it)
            members.push_back((*it)[1]);
        return members.empty() ? std::vector<std::string>{name} : members;
    }

    // A local list of members: `const Ref<Animator> panels[] = {ChengControlls_Panel1, ChengControlls_Panel2};`.
    std::vector<Reached> OfLocalList(const std::string& name, size_t at, int depth) const {
        const std::regex list("\\b" + name + R"(\[\] = \{)");
        const std::string before = Before(at);
        std::smatch start;
        if (depth >= 3 || !std::regex_search(before, start, list))
            return {};
        std::vector<Reached> reached;
        for (const std::string& element : Arguments(before, static_cast<size_t>(start.position(0) + start.length(0)))) {
            for (const Reached& each : Resolve(element, at, depth + 1))
                reached.push_back(each);
        }
        return reached;
    }

    // The members that an expression for an animator names, following a local variable to what it was given.
    std::vector<Reached> Resolve(std::string expression, size_t at, int depth = 0) const {
        static const std::regex kChoice(R"(\(\w+ \? (\w+) : (\w+)\))");
        static const std::regex kInstance(R"((\w+)::Instance\(\)->(\w+)(?:->Get<Animator>\(\))?)");
        static const std::regex kGetter(R"((\w+)\([^()]*\))");
        static const std::regex kField(R"((.+?)(?:\[[^\]]*\])?(?:->|\.)(\w+)(?:->Get<Animator>\(\))?)");
        static const std::regex kMember(R"(\*?(\w+)(?:\[[^\]]*\])?(?:->Get<Animator>\(\))?)");
        const std::string caller = ClassAt(_owners, at);
        std::smatch match;
        if (std::regex_match(expression, match, kChoice))
            return {{"", match[1]}, {"", match[2]}};
        if (std::regex_match(expression, match, kInstance))
            return {{match[1], match[2]}};
        if (std::regex_match(expression, match, kGetter))
            return OfGetter(match[1], caller);
        if (std::regex_match(expression, match, kField)) {
            if (const std::string owner = ClassOf(match[1], at, caller); !owner.empty())
                return {{owner, match[2]}};
            if (auto ofStruct = OfStructVariable(match[1], match[2], at); !ofStruct.empty())
                return ofStruct;
            return {{"", match[2]}};
        }
        if (!std::regex_match(expression, match, kMember))
            return {};
        const std::string name = match[1];
        if (auto listed = OfLocalList(name, at, depth); !listed.empty())
            return listed;
        const std::regex local(
            "[\\w>&*] " + name +
            R"( = (\*?[\w:]+(?:\([^()]*\))?(?:->\w+)*(?:\[[^\]]*\])?(?:->Get<Animator>\(\))?)\s*[;)])");
        std::smatch given;
        const std::string before = Before(at);
        if (depth < 3 && std::regex_search(before, given, local))
            return Resolve(given[1], at, depth + 1);
        // The code of a struct declared in a class: `LaunchPad_Platform::Part::SetState`.
        if (const size_t split = caller.find("::"); split != std::string::npos) {
            const std::string owner = FullName(_shapes, caller.substr(0, split));
            const auto shape = _shapes.find(owner);
            if (shape != _shapes.end() && shape->second.Structs.contains(caller.substr(split + 2)))
                return OfStruct(owner, shape->second, caller.substr(split + 2), name);
        }
        return {{"", name}};
    }

    void Add(const std::vector<Reached>& reached, const std::string& caller, const std::string& method,
             const Texts& names, std::set<Drive>& drives) const {
        const bool isState = method == "Play" || method == "CrossFade";
        for (const Reached& one : reached) {
            const std::string owner = FullName(_shapes, one.Class.empty() ? caller : one.Class);
            if (owner.empty())
                continue;
            for (const std::string& name : names)
                drives.insert({owner, one.Field, one.Element, isState ? "State" : "Parameter", name});
        }
    }

    const Source& _source;
    NamedTexts _named;
    const Shapes& _shapes;
    Owners _owners;
    std::vector<Function> _functions;
    std::vector<Helper> _helpers;
};

// The headers of the rules that a file includes, its own last, so that a name the file gives itself wins.
std::string IncludedTexts(const std::vector<Source>& sources, const Source& source) {
    static const std::regex kInclude(R"x(#include "(gameplay/[^"]+\.h)")x");
    const std::string own = source.Include.substr(0, source.Include.rfind('.')) + ".h";
    std::string texts, ownText;
    for (auto it = std::sregex_iterator(source.Text.begin(), source.Text.end(), kInclude); it != std::sregex_iterator();
         ++it) {
        const std::string include = (*it)[1];
        const auto found = std::ranges::find(sources, include, &Source::Include);
        if (found != sources.end() && found->Include != source.Include)
            (include == own ? ownText : texts) += found->Text;
    }
    return texts + ownText;
}

// The headers of parameter names (a name that ends in "_anim.h"), which any file may use.
std::string ParameterNames(const std::vector<Source>& sources) {
    std::string names;
    for (const Source& source : sources) {
        if (source.Include.ends_with("_anim.h"))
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

std::set<Drive> DrivesOf(const std::vector<Source>& sources, const Shapes& shapes) {
    const std::string names = ParameterNames(sources);
    std::vector<FileDrives> files;
    files.reserve(sources.size());
    for (const Source& source : sources)
        files.emplace_back(source, names + IncludedTexts(sources, source), shapes);
    const auto methodsOf = [&] {
        std::vector<Helper> methods;
        for (const FileDrives& file : files) {
            std::ranges::copy_if(file.Helpers(), std::back_inserter(methods),
                                 [](const Helper& helper) { return !helper.Class.empty(); });
        }
        return methods;
    };
    std::vector<Helper> methods = methodsOf();
    // A name handed along a chain of calls: each round follows it one call further out.
    for (int round = 0; round < 6; ++round) {
        bool found = false;
        for (FileDrives& file : files)
            found |= file.Relay(methods);
        if (!found)
            break;
        methods = methodsOf();
    }
    std::set<Drive> drives;
    for (const FileDrives& file : files)
        file.List(methods, drives);
    return drives;
}

// A member that a drive reads through `GM_REACH`: one of the class's own that holds animators, or a list of its
// structs.
bool IsReachable(const Shapes& shapes, const Drive& drive) {
    const Declared* member = Find(shapes.at(drive.Class).Members, drive.Field);
    return member && (!drive.Element.empty() || HoldsAnimators(member->Type));
}

std::string Written(const std::vector<Source>& sources, const Shapes& shapes, const std::set<Drive>& drives,
                    const std::map<std::string, std::string>& added) {
    std::string out = "// Made by the build from the sources under src/gameplay: do not edit.\n\n";
    for (const Source& source : sources) {
        if (IsHeader(source))
            out += "#include \"" + source.Include + "\"\n";
    }
    out += "\n#include \"lab/census/census.h\"\n\n";
    // The members that the drives reach, private ones too: an explicit instantiation may name any member.
    std::map<std::pair<std::string, std::string>, int> reach;
    for (const Drive& drive : drives) {
        const std::pair member{drive.Class, drive.Field};
        if (IsReachable(shapes, drive) && reach.try_emplace(member, int(reach.size())).second)
            out += "GM_REACH(" + std::to_string(reach[member]) + ", " + drive.Class + ", " + drive.Field + ")\n";
    }
    out += "\nnamespace gm::lab {\n\n"
           "const std::vector<ComponentClass>& GameplayComponents() {\n"
           "    static const std::vector<ComponentClass> all = Components({\n";
    for (const auto& [name, shape] : shapes)
        out += "        Candidate<::" + name + ">(\"" + Short(name) + "\"),\n";
    out += "    });\n    return all;\n}\n\n"
           "const std::vector<AddedByCode>& ComponentsAddedByCode() {\n"
           "    static const std::vector<AddedByCode> all = {\n";
    for (const auto& [name, file] : added)
        out += "        {\"" + name + "\", \"" + file + "\"},\n";
    out += "    };\n    return all;\n}\n\n"
           "const std::vector<AnimatorDrive>& AnimatorDrives() {\n"
           "    static const std::vector<AnimatorDrive> all = Reachable({\n";
    for (const Drive& drive : drives) {
        const std::string tail = ", " + drive.Kind + ", " + drive.Name + "),\n";
        const auto reached = reach.find({drive.Class, drive.Field});
        if (reached == reach.end())
            out += "        GM_DRIVES(" + drive.Class + ", " + drive.Field + tail;
        else if (drive.Element.empty())
            out += "        GM_DRIVES_MEMBER(" + std::to_string(reached->second) + ", " + drive.Class + ", " +
                   drive.Field + tail;
        else
            out += "        GM_DRIVES_EACH(" + std::to_string(reached->second) + ", " + drive.Class + ", " +
                   drive.Field + ", " + drive.Element + tail;
    }
    out += "    });\n    return all;\n}\n\n} // namespace gm::lab\n";
    return out;
}

} // namespace

std::string TakeCensus(const fs::path& sources) {
    const std::vector<Source> all = Read(sources);
    const Shapes shapes = ClassesOf(all);
    std::map<std::string, std::string> added;
    for (const Source& source : all)
        ListAdded(source, added);
    return Written(all, shapes, DrivesOf(all, shapes), added);
}

} // namespace gm::lab::census
