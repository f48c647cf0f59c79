#pragma once

// What the headers of the rules declare of each class: its members, the structs it declares inside it and their
// fields, and the class it derives from. The census reads an animator's way from a call back to a member by these.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace gm::lab::census {

struct Source {
    std::string Include; // as the rules include it
    std::string Text;
};

bool IsHeader(const Source& source);

// Where the code of each class begins: each method defined in a source file (a struct's inside a class as
// `Class::Struct`), or each class that a header declares. A file's `using Short = Class;` is read as the class.
using Owners = std::vector<std::pair<size_t, std::string>>;
Owners OwnersOf(const Source& source);

// The class whose code runs at `at`.
std::string ClassAt(const Owners& owners, size_t at);

// `Ref<Animator> ShowAnimator, HideAnimator;` declares two.
struct Declared {
    std::string Type, Name;
};

struct Shape {
    std::string Base; // as written: `Car_Ram`, `SceneSingleton<UI_TopPane>`
    std::vector<Declared> Members;
    std::map<std::string, std::vector<Declared>> Structs; // each struct declared inside, by name, its fields in order
};

// Each class by its full name, `gm::UI_TopPane`.
using Shapes = std::map<std::string, Shape>;

// Classes at the top of a namespace of the game, with what they derive from; a class template is told by its
// instances, so it is left out.
Shapes ClassesOf(const std::vector<Source>& sources);

// The full name of a class given by its own name, or nothing.
std::string FullName(const Shapes& shapes, const std::string& name);

// A member that may hold an animator, or a node whose animator the class drives.
bool HoldsAnimators(const std::string& type);

const Declared* Find(const std::vector<Declared>& members, const std::string& name);

// The declarations of a body, one line each at the indent given: `\n    Ref<Animator> A, B;`.
std::vector<Declared> Declarations(const std::string& body, const std::string& indent);

} // namespace gm::lab::census
