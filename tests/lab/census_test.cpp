#include "lab/census/take_census.h"

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/user_folders.h"

namespace gm {
namespace {

namespace fs = std::filesystem;

struct CensusCase {
    const char* Name;
    const char* Header; // gameplay/parts/part.h
    const char* Source; // gameplay/parts/part.cpp
    std::vector<std::string> Has;
    std::vector<std::string> Lacks = {};
};

std::string CensusOf(const CensusCase& fixture) {
    const TemporaryFolder folder;
    const fs::path parts = fs::path(folder.Path()) / "gameplay" / "parts";
    fs::create_directories(parts);
    std::ofstream(parts / "part.h") << fixture.Header;
    std::ofstream(parts / "part.cpp") << "#include \"gameplay/parts/part.h\"\n" << fixture.Source;
    return lab::census::TakeCensus(folder.Path());
}

// Each way in which the rules reach an animator, or work out the name they set on it, comes through to the census.
TEST(Census, FollowsEachWayToAnAnimatorAndItsName) {
    const CensusCase cases[] = {
        {"a getter, through a local that it gives",
         "\nnamespace gm {\n\nclass Stand : public Component {\n    Ref<Animator> Head();\n    RefList<Animator> "
         "_boxes;\n};\n",
         "\nRef<Animator> Stand::Head() {\n    return _boxes.empty() ? nullptr : _boxes[0];\n}\n\nvoid "
         "Stand::Open() {\n    if (const Ref<Animator> head = Head())\n        head->SetBool(\"is_OPEN\", true);\n}\n",
         {"GM_DRIVES_MEMBER(0, gm::Stand, _boxes, Parameter, \"is_OPEN\")"}},
        {"a struct of a class made from its members, where the call is in a free function",
         "\nnamespace gm {\n\nclass Pane : public Component {\npublic:\n    struct Counter {\n        Ref<Animator> "
         "Anim;\n    };\n\n    Ref<Animator> Gold_Anim;\n    Ref<Animator> Keys_Anim;\n};\n",
         "\nconstexpr Ref<Animator> Pane::* kCounters[] = {&Pane::Gold_Anim, &Pane::Keys_Anim};\n\nvoid "
         "Settle(const Pane::Counter& counter, int to, int from) {\n    counter.Anim->SetBool(to < from ? "
         "\"is_DECREASE\" : \"is_RECALCULATE\", false);\n}\n",
         {"GM_DRIVES_MEMBER(0, gm::Pane, Gold_Anim, Parameter, \"is_DECREASE\")",
          "GM_DRIVES_MEMBER(1, gm::Pane, Keys_Anim, Parameter, \"is_RECALCULATE\")"}},
        {"each of a list of structs, and a method of the struct",
         "\nnamespace gm {\n\nclass Planet : public Component {\npublic:\n    struct Block {\n        int ID = 0;\n"
         "        Ref<Animator> Saucer;\n\n        void Land();\n    };\n\n    std::vector<Block> Blocks;\n};\n",
         "\nvoid Planet::Away() {\n    for (const Block& block : Blocks)\n        "
         "block.Saucer->SetBool(\"is_AWAY\", true);\n}\n\nvoid Planet::Block::Land() {\n    "
         "Saucer->Play(\"landed\");\n}\n",
         {"GM_DRIVES_EACH(0, gm::Planet, Blocks, Saucer, Parameter, \"is_AWAY\")",
          "GM_DRIVES_EACH(0, gm::Planet, Blocks, Saucer, State, \"landed\")"}},
        {"a member of a member, and another class's through its instance",
         "\nnamespace gm {\n\nclass Arm : public Component {\npublic:\n    Ref<Animator> Reach;\n};\n\nclass Pad : "
         "public Component {\npublic:\n    Ref<Arm> Delivery;\n};\n",
         "\nvoid Pad::Init() {\n    Delivery->Reach->SetBool(\"is_ON\", false);\n}\n\nvoid Away() {\n    const auto "
         "pad = Pad::Instance();\n    pad->Delivery->Reach->SetBool(\"is_OFF\", true);\n}\n",
         {"GM_DRIVES_MEMBER(0, gm::Arm, Reach, Parameter, \"is_ON\")",
          "GM_DRIVES_MEMBER(0, gm::Arm, Reach, Parameter, \"is_OFF\")"},
         {"gm::Pad, Reach"}},
        {"names that a loop, a table's column and a row of a table give",
         "\nnamespace gm {\n\nclass Switches : public Component {\npublic:\n    Ref<Animator> Steps_Anim, "
         "Arrows_Anim, Look_Anim;\n};\n",
         "\nconstexpr std::string_view kSteps[] = {\"is_STEP1\", \"is_STEP2\"};\nconstexpr std::pair<int, "
         "std::string_view> kArrows[] = {{1, \"is_BOMBS\"},\n    {2, \"is_RAMS\"}};\n\nstruct Look {\n    int "
         "Id;\n    const char* State;\n    bool Locked, Stars;\n};\n\nconstexpr Look kLooks[] = {{1, \"LOCKED\", "
         "true, false}, {2, \"OPEN\", false, true}};\n\nvoid Switches::Set(int id) {\n    for (const "
         "std::string_view step : kSteps)\n        Steps_Anim->SetBool(step, false);\n    for (const auto& [kind, "
         "name] : kArrows)\n        Arrows_Anim->SetBool(name, kind == id);\n    Look_Anim->Play(kLooks[id].State);\n"
         "    const Look* look = &kLooks[id];\n    Look_Anim->CrossFade(look->State, 0);\n}\n",
         {"Steps_Anim, Parameter, \"is_STEP2\")", "Arrows_Anim, Parameter, \"is_RAMS\")",
          "Look_Anim, State, \"LOCKED\")", "Look_Anim, State, \"OPEN\")"},
         {"Look_Anim, State, true"}},
        {"a name handed to a method, called from the file of a class derived from it",
         "\nnamespace gm {\n\nclass Ram : public Component {\npublic:\n    Ref<Animator> ShowAnimator;\n\nprotected:\n"
         "    Routine Reload(AnimId parameter);\n};\n\nclass Shocker : public Ram {};\n\nclass Pusher : public Ram "
         "{};\n",
         "\nRoutine Ram::Reload(AnimId parameter) {\n    ShowAnimator->SetBool(parameter, true);\n    co_await "
         "NextFrame();\n}\n\nvoid Shocker::Touch() {\n    StartRoutine(Reload(\"is_RECHARGE\"));\n}\n",
         {"GM_DRIVES(gm::Shocker, ShowAnimator, Parameter, \"is_RECHARGE\")"},
         {"gm::Ram, ShowAnimator", "GM_DRIVES(gm::Pusher"}},
        {"a local list of members",
         "\nnamespace gm {\n\nclass Tutorial : public Component {\npublic:\n    Ref<Animator> Panel1, Panel2;\n};\n",
         "\nvoid Tutorial::Show(int id) {\n    const Ref<Animator> panels[] = {Panel1, Panel2};\n    for (int i = 0; i "
         "< "
         "2; ++i)\n        panels[i]->SetBool(\"is_ON\", i == id);\n}\n",
         {"GM_DRIVES_MEMBER(0, gm::Tutorial, Panel1, Parameter, \"is_ON\")",
          "GM_DRIVES_MEMBER(1, gm::Tutorial, Panel2, Parameter, \"is_ON\")"}},
        {"private members declared several to a line",
         "\nnamespace gm {\n\nclass Shouts : public Component {\nprivate:\n    Ref<Animator> _turbo, _gotcha; // "
         "each a shout\n};\n",
         "\nvoid Shouts::Show() {\n    _gotcha->SetTrigger(\"is_ON\");\n}\n",
         {"GM_REACH(0, gm::Shouts, _gotcha)", "GM_DRIVES_MEMBER(0, gm::Shouts, _gotcha, Parameter, \"is_ON\")"}},
    };
    for (const CensusCase& fixture : cases) {
        const std::string census = CensusOf(fixture);
        for (const std::string& line : fixture.Has)
            EXPECT_THAT(census, testing::HasSubstr(line)) << fixture.Name;
        for (const std::string& line : fixture.Lacks)
            EXPECT_THAT(census, testing::Not(testing::HasSubstr(line))) << fixture.Name;
    }
}

} // namespace
} // namespace gm
