// Every class of component that the rules declare acts somewhere: some scene, template or level places it, or the
// rules' own code adds it (a singleton made on first use, a part added at run time), or it stands on the short list
// below that says why not. A class counts as placed when a component of it, or of a class derived from it, is placed,
// so a base class needs no excuse.

#include <array>
#include <set>
#include <typeindex>

#include "lab/census/census.h"
#include "lab/validate/placed.h"
#include "lab/validate/rule.h"

namespace gm::lab {
namespace {

struct Unplaced {
    std::string_view Name;
    std::string_view Why;
};

constexpr std::string_view kOlder = "an older kind, kept beside the one that the game uses";
constexpr std::string_view kDirect = "our clips and buttons call what they drive directly, with no relay between";
constexpr std::string_view kAuthoring = "an editor's tool for laying scenes out; our scenes are built by code";
constexpr std::string_view kLabels = "our labels carry their keys and follow a change of language themselves";

// The classes that no content places, and why. Keep it short: a class that acts in play belongs in content.
constexpr std::array kUnplaced{
    Unplaced{"AnalyticsInitWrapper", "the first scene starts the analytics itself"},
    Unplaced{"AnimationEventManager", kDirect},
    Unplaced{"AutoSpawnerBomb",
             "a player's bombs are counted and dropped at a press: no car of ours lays them unasked"},
    Unplaced{"BakeSkinnedMesh", "our models are built by code and drawn part by part, as the rules move them"},
    Unplaced{"CameraRotateAround", "no camera of ours turns by dragging: the chase camera follows the car"},
    Unplaced{"Car_WheelTrail", kOlder},
    Unplaced{"ChangeIndexInFolder", "no group of our widgets takes turns at being drawn in front"},
    Unplaced{"Cloner", "our scenes lay out their rows of like objects in code, each where it stands"},
    Unplaced{"DinamObject", "the rotators far from the car are switched off by DisablingRotatorByDistance"},
    Unplaced{"DisablerShadow", kAuthoring},
    Unplaced{"ElemWithSnapPoints", kAuthoring},
    Unplaced{"EnablerDisablerAllOcclusion", kAuthoring},
    Unplaced{"FindObjsInHierachy", "the level hands the distance job its cars itself"},
    Unplaced{"GenerateOnDisable", "nothing of ours leaves a thing behind as it is switched off"},
    Unplaced{"HUD_Pause", kOlder},
    Unplaced{"LocalizationObjectReferences",
             "our labels carry their keys and follow a change of language themselves; the language carousel still "
             "fills again any such list that a scene holds"},
    Unplaced{"Localization_TextLabel", kLabels},
    Unplaced{"MeshSplitController", kAuthoring},
    Unplaced{"MoveToParentMesh", kAuthoring},
    Unplaced{"NightVisionImageEffect", "no camera of ours sees in the dark"},
    Unplaced{"ProgressBonusVer2", "the pads count their wait on lamps, the other kind of indicator"},
    Unplaced{"RandomizerAlphaRange", "no object of ours pulses its transparency"},
    Unplaced{"RotateObjWithTouch", "nothing refers to this second way of turning the planet"},
    Unplaced{"RubyFallHunt", "it marks nothing that any rule looks for"},
    Unplaced{"RuntimeDeleteEventsAnimations", "no clip of ours carries events that a scene must silence"},
    Unplaced{"SetCanvasScale_SafeArr", "an editor's value for fitting a panel to a display's cut-outs, idle in play"},
    Unplaced{"SimpleMeshCombineMaster", kAuthoring},
    Unplaced{"animationEvent_startObject", kDirect},
    Unplaced{"vexol_Sound_listenerFader", kDirect},
    Unplaced{"vexol_Sound_play_oneShot", kDirect},
    Unplaced{"vexol_triger_animator_boolean", kDirect},
};

// The classes of component that one tour finds placed.
struct PlacedFound {
    std::set<std::type_index> Seen;
    std::set<std::string_view, std::less<>> Placed;

    void Visit(const Component& component) {
        if (!Seen.insert(typeid(component)).second)
            return;
        for (const ComponentClass& kind : GameplayComponents()) {
            if (kind.Describes(component))
                Placed.insert(kind.Name);
        }
    }

    void End() {
        for (const AddedByCode& added : ComponentsAddedByCode())
            Placed.insert(added.Name);
        for (const ComponentClass& kind : GameplayComponents()) {
            const bool excused = std::ranges::count(kUnplaced, kind.Name, &Unplaced::Name) > 0;
            if (Placed.contains(kind.Name))
                Require(!excused, "{} is placed now: take it off the list of those that are not", kind.Name);
            else
                Require(excused, "nothing places {}", kind.Name);
        }
        for (const Unplaced& excuse : kUnplaced) {
            Require(std::ranges::count(GameplayComponents(), excuse.Name, &ComponentClass::Name) > 0,
                    "{} is on the list of those that are not placed, but no class of component", excuse.Name);
        }
    }
};

const Registered<Rule> kRule("components/placed", {.CheckPlaced = VisitWith<PlacedFound>, .Seconds = 12});

} // namespace
} // namespace gm::lab
