// Reads the rules' sources and writes the census that two content rules compare with what content places:
//
//     census-sources SOURCE_DIR OUTPUT.cpp
//
// It lists every class declared at the top of a header under src/gameplay (the compiler keeps those that are
// components), and every animator parameter or state that a class sets through a member of its own, as
// `ShowAnimator->SetBool("is_ON", true)` inside `HUD_Revive::Show`. A parameter given by a constant of the same file
// is followed to its text; one worked out at run time is not listed.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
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

// The constants of the file that name a parameter or a state: `constexpr AnimId kIsMove = "is_MOVE";`.
std::map<std::string, std::string> NamedTexts(const std::string& text) {
    static const std::regex kConstant(R"(constexpr [\w:* ]+ (k\w+) = (?:AnimatorHash\()?("[^"]*"))");
    std::map<std::string, std::string> texts;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kConstant); it != std::sregex_iterator(); ++it)
        texts[(*it)[1]] = (*it)[2];
    return texts;
}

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

void ListDrives(const Source& source, const std::set<std::string>& classes, std::set<Drive>& drives) {
    static const std::regex kCall(
        R"(\b(\w+)(?:\[[^\]]*\])?->(SetBool|SetTrigger|SetInt|ResetTrigger|Play|CrossFade)\(("[^"]*"|k\w+|GameConstants::instance\(\)\.\w+)[,)])");
    const std::map<std::string, std::string> named = NamedTexts(source.Text);
    const auto owners = Owners(source);
    for (auto it = std::sregex_iterator(source.Text.begin(), source.Text.end(), kCall); it != std::sregex_iterator();
         ++it) {
        const std::smatch& match = *it;
        std::string name = match[3];
        if (name.starts_with("k")) {
            const auto text = named.find(name);
            if (text == named.end())
                continue;
            name = text->second;
        }
        const std::string method = match[2];
        const bool isState = method == "Play" || method == "CrossFade";
        const std::string owner = ClassAt(owners, static_cast<size_t>(match.position(0)));
        const auto known =
            std::ranges::find_if(classes, [&](const std::string& c) { return c.ends_with("::" + owner); });
        if (!owner.empty() && known != classes.end())
            drives.insert({*known, match[1], isState ? "State" : "Parameter", name});
    }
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
    for (const Source& source : sources) {
        ListDrives(source, classes, drives);
        ListAdded(source, added);
    }

    std::string out = "// Made by the build from the sources under src/gameplay: do not edit.\n\n";
    for (const Source& source : sources) {
        if (IsHeader(source))
            out += "#include \"" + source.Include + "\"\n";
    }
    out += "\n#include \"lab/census/census.h\"\n\nnamespace gm::lab {\n\n"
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
        out += "        GM_DRIVES(" + drive.Class + ", " + drive.Field + ", " + drive.Kind + ", " + drive.Name + "),\n";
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
