/*
 * Checks that a census of C++ sources finds which animators the code drives and with which
 * parameter or state names. Each case holds a header and a source as plain text, which is written
 * to a temporary folder laid out like the real tree and handed to TakeCensus. The text is read and
 * never built, so a fixture may define methods that its header does not declare. The census comes
 * back as one string, in which the test looks for the lines a case must yield and for those it
 * must not.
 */
#include "lab/census/take_census.h"

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/user_folders.h"

namespace gm {
namespace {

namespace fs = std::filesystem;

// One way of reaching an animator, with the text that shows it. Name appears in the failure
// message, so it should tell the cases apart.
struct CensusCase {
    const char* Name;
    const char* Header; // gameplay/parts/part.h
    const char* Source; // gameplay/parts/part.cpp
    // Pieces of text sought anywhere in the census, so a case may leave out the start of a line
    // where only the member and the name matter. The closing quote and bracket keep a longer name
    // from matching.
    std::vector<std::string> Has;
    // Text that would show a wrong answer, such as a member credited to the class that merely
    // reaches it. Empty by default, for cases that only need something to be found.
    std::vector<std::string> Lacks = {};
};

// Builds the fixture's tree from nothing for each case, so no case can see the sources of another.
std::string CensusOf(const CensusCase& fixture) {
    // Has to outlive the call to TakeCensus, which reads from it; the result is a string of its
    // own and can be returned after the folder is gone.
    const TemporaryFolder folder;
    const fs::path parts = fs::path(folder.Path()) / "gameplay" / "parts";
    // An output stream creates a file but not the folders above it, so these come first.
    fs::create_directories(parts);
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the census reads it.
    std::ofstream(parts / "part.h") << fixture.Header;
    // The include is added here so that each source names its header by the path from the root
    // folder, as the game's own sources do.
    std::ofstream(parts / "part.cpp") << "#include \"gameplay/parts/part.h\"\n" << fixture.Source;
    return lab::census::TakeCensus(folder.Path());
}

// Each way in which the rules reach an animator, or work out the name they set on it, comes through to the census.
TEST(Census, FollowsEachWayToAnAnimatorAndItsName) {
    // SetBool and SetTrigger are expected as Parameter, Play and CrossFade as State. A name is
    // followed back to its literal: Door::Open passes "is_OPEN" to Swing, which passes it to Push,
    // where Leaf receives it, so the line holds Leaf and "is_OPEN" and not the word parameter.
    // Where a condition or a table offers several names, each may be set, so both "LOCKED" and
    // "OPEN" are expected of Look_Anim. The leading number is not the place in the declaration:
    // _gotcha is declared second and has 0.
    const CensusCase cases[] = {
        {"a getter, and a local that it gives",
         R"cpp(
namespace gm {

class Stand : public Component {
    Ref<Animator> Head();
    RefList<Animator> _boxes;
};
)cpp",
         R"cpp(
Ref<Animator> Stand::Head() {
    return _boxes.empty() ? nullptr : _boxes[0];
}

void Stand::Open() {
    if (const Ref<Animator> head = Head())
        head->SetBool("is_OPEN", true);
    Head()->Play("inline");
}
)cpp",
         {"GM_DRIVES_MEMBER(0, gm::Stand, _boxes, Parameter, \"is_OPEN\")",
          "GM_DRIVES_MEMBER(0, gm::Stand, _boxes, State, \"inline\")"}},
        {"a struct of a class made from its members, where the call is in a free function",
         R"cpp(
namespace gm {

class Pane : public Component {
public:
    struct Counter {
        Ref<Animator> Anim;
    };

    Ref<Animator> Gold_Anim;
    Ref<Animator> Keys_Anim;
};
)cpp",
         R"cpp(
constexpr Ref<Animator> Pane::* kCounters[] = {&Pane::Gold_Anim, &Pane::Keys_Anim};

void Settle(const Pane::Counter& counter, int to, int from) {
    counter.Anim->SetBool(to < from ? "is_DECREASE" : "is_RECALCULATE", false);
}
)cpp",
         {"GM_DRIVES_MEMBER(0, gm::Pane, Gold_Anim, Parameter, \"is_DECREASE\")",
          "GM_DRIVES_MEMBER(1, gm::Pane, Keys_Anim, Parameter, \"is_RECALCULATE\")"}},
        {"each of a list of structs, and a method of the struct",
         R"cpp(
namespace gm {

class Planet : public Component {
public:
    struct Block {
        int ID = 0;
        Ref<Animator> Saucer;

        void Land();
    };

    std::vector<Block> Blocks;
};
)cpp",
         R"cpp(
void Planet::Away() {
    for (const Block& block : Blocks)
        block.Saucer->SetBool("is_AWAY", true);
}

void Planet::Block::Land() {
    Saucer->Play("landed");
}
)cpp",
         {"GM_DRIVES_EACH(0, gm::Planet, Blocks, Saucer, Parameter, \"is_AWAY\")",
          "GM_DRIVES_EACH(0, gm::Planet, Blocks, Saucer, State, \"landed\")"}},
        {"a member of a member, and another class's through its instance",
         R"cpp(
namespace gm {

class Arm : public Component {
public:
    Ref<Animator> Reach;
};

class Pad : public Component {
public:
    Ref<Arm> Delivery;
};
)cpp",
         R"cpp(
void Pad::Init() {
    Delivery->Reach->SetBool("is_ON", false);
}

void Away() {
    const auto pad = Pad::Instance();
    pad->Delivery->Reach->SetBool("is_OFF", true);
}
)cpp",
         {"GM_DRIVES_MEMBER(0, gm::Arm, Reach, Parameter, \"is_ON\")",
          "GM_DRIVES_MEMBER(0, gm::Arm, Reach, Parameter, \"is_OFF\")"},
         {"gm::Pad, Reach"}},
        {"names that a loop, a table's column and a row of a table give",
         R"cpp(
namespace gm {

class Switches : public Component {
public:
    Ref<Animator> Steps_Anim, Arrows_Anim, Look_Anim;
};
)cpp",
         R"cpp(
constexpr std::string_view kSteps[] = {"is_STEP1", "is_STEP2"};
constexpr std::pair<int, std::string_view> kArrows[] = {{1, "is_BOMBS"},
    {2, "is_RAMS"}};

struct Look {
    int Id;
    const char* State;
    bool Locked, Stars;
};

constexpr Look kLooks[] = {{1, "LOCKED", true, false}, {2, "OPEN", false, true}};

void Switches::Set(int id) {
    for (const std::string_view step : kSteps)
        Steps_Anim->SetBool(step, false);
    for (const auto& [kind, name] : kArrows)
        Arrows_Anim->SetBool(name, kind == id);
    Look_Anim->Play(kLooks[id].State);
    const Look* look = &kLooks[id];
    Look_Anim->CrossFade(look->State, 0);
}
)cpp",
         {"Steps_Anim, Parameter, \"is_STEP2\")", "Arrows_Anim, Parameter, \"is_RAMS\")",
          "Look_Anim, State, \"LOCKED\")", "Look_Anim, State, \"OPEN\")"},
         {"Look_Anim, State, true"}},
        {"a name handed to a method, called from the file of a class derived from it",
         R"cpp(
namespace gm {

class Ram : public Component {
public:
    Ref<Animator> ShowAnimator;

protected:
    Routine Reload(AnimId parameter);
};

class Shocker : public Ram {};

class Pusher : public Ram {};
)cpp",
         R"cpp(
Routine Ram::Reload(AnimId parameter) {
    ShowAnimator->SetBool(parameter, true);
    co_await NextFrame();
}

void Shocker::Touch() {
    StartRoutine(Reload("is_RECHARGE"));
}
)cpp",
         {"GM_DRIVES(gm::Shocker, ShowAnimator, Parameter, \"is_RECHARGE\")"},
         {"gm::Ram, ShowAnimator", "GM_DRIVES(gm::Pusher"}},
        {"a local list of members",
         R"cpp(
namespace gm {

class Tutorial : public Component {
public:
    Ref<Animator> Panel1, Panel2;
};
)cpp",
         R"cpp(
void Tutorial::Show(int id) {
    const Ref<Animator> panels[] = {Panel1, Panel2};
    for (int i = 0; i < 2; ++i)
        panels[i]->SetBool("is_ON", i == id);
}
)cpp",
         {"GM_DRIVES_MEMBER(0, gm::Tutorial, Panel1, Parameter, \"is_ON\")",
          "GM_DRIVES_MEMBER(1, gm::Tutorial, Panel2, Parameter, \"is_ON\")"}},
        {"private members declared several to a line",
         R"cpp(
namespace gm {

class Shouts : public Component {
private:
    Ref<Animator> _turbo, _gotcha; // each a shout
};
)cpp",
         R"cpp(
void Shouts::Show() {
    _gotcha->SetTrigger("is_ON");
}
)cpp",
         {"GM_REACH(0, gm::Shouts, _gotcha)", "GM_DRIVES_MEMBER(0, gm::Shouts, _gotcha, Parameter, \"is_ON\")"}},
        {"members declared several to a line that wraps",
         R"cpp(
namespace gm {

class Horns : public Component {
private:
    Ref<Animator> _klaxonOfTheLeftFrontWing, _klaxonOfTheRightFrontWing, _klaxonOfTheLeftRearWing,
        _klaxonOfTheRightRearWing;
};
)cpp",
         R"cpp(
void Horns::Honk() {
    _klaxonOfTheRightRearWing->SetTrigger("is_HONK");
}
)cpp",
         {"GM_REACH(0, gm::Horns, _klaxonOfTheRightRearWing)",
          "GM_DRIVES_MEMBER(0, gm::Horns, _klaxonOfTheRightRearWing, Parameter, \"is_HONK\")"}},
        {"a name, and an animator, handed along several calls",
         R"cpp(
namespace gm {

class Door : public Component {
public:
    Ref<Animator> Leaf, Latch;
};
)cpp",
         R"cpp(
void Pose(Animator& animator, AnimId state) {
    animator.Play(state);
}

void Settle(Animator& animator) {
    Pose(animator, "settled");
}

void Door::Push(AnimId parameter, bool on) {
    Leaf->SetBool(parameter, on);
}

void Door::Swing(AnimId parameter) {
    Push(parameter, true);
}

void Door::Open() {
    Swing("is_OPEN");
    Settle(*Latch);
}
)cpp",
         {"gm::Door, Leaf, Parameter, \"is_OPEN\")", "gm::Door, Latch, State, \"settled\")"},
         {"Door, parameter", "Door, animator"}},
    };
    for (const CensusCase& fixture : cases) {
        // The census is taken once for each case, and both lists are checked against the same
        // text.
        const std::string census = CensusOf(fixture);
        // These are expectations and not assertions, so one run reports each missing line of each
        // case.
        for (const std::string& line : fixture.Has)
            EXPECT_THAT(census, testing::HasSubstr(line)) << fixture.Name;
        // An empty census would satisfy this loop, so a case with something to forbid also needs
        // lines in Has to prove that the animator was found at all.
        for (const std::string& line : fixture.Lacks)
            EXPECT_THAT(census, testing::Not(testing::HasSubstr(line))) << fixture.Name;
    }
}

} // namespace
} // namespace gm
