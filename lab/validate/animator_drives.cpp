// Each animator that a component drives has what the component asks of it: the states that it plays, and a transition
// that reads each parameter that it sets. A parameter that nothing reads moves nothing, a missing state is only a
// warning in play, and a state that poses nothing and leads nowhere is a jump to nothing, so each leaves a panel that
// never shows or a part that never moves.

#include <map>
#include <set>
#include <typeindex>

#include "gameplay/weapons/guns/gun_controller.h"
#include "lab/census/census.h"
#include "lab/validate/placed.h"
#include "lab/validate/rule.h"

namespace gm::lab {
namespace {

std::string_view Short(std::string_view name) {
    return name.substr(name.rfind(':') + 1);
}

// Drives that a class makes only under a setting of its own.
struct OnlyWhen {
    std::string_view Class, Name;
    bool (*Holds)(const Component&);
};

const OnlyWhen kOnlyWhen[] = {
    {"gm::Gun_Controller", "\"is_RELOAD\"", // a gun with no reload time never reloads
     [](const Component& gun) { return static_cast<const Gun_Controller&>(gun).ReloadAnimation_Sec > 0; }},
};

bool Applies(const AnimatorDrive& drive, const Component& component) {
    const auto only = std::ranges::find_if(
        kOnlyWhen, [&](const OnlyWhen& each) { return each.Class == drive.Class && each.Name == drive.Text; });
    return only == std::end(kOnlyWhen) || only->Holds(component);
}

bool Has(Animator& animator, const AnimatorDrive& drive) {
    if (drive.What == AnimatorDrive::Kind::State)
        return animator.HasState(drive.Name) && !animator.ShowsNothingIn(drive.Name);
    return animator.Reads(drive.Name);
}

void Report(const AnimatorDrive& drive, Animator& animator) {
    if (drive.What == AnimatorDrive::Kind::State && animator.HasState(drive.Name))
        Log::Error("{}.{} plays {}, a state of the {} that shows nothing and leads nowhere", Short(drive.Class),
                   drive.Field, drive.Text, animator.Describe());
    else if (drive.What == AnimatorDrive::Kind::State)
        Log::Error("{}.{} plays {}, a state that the {} does not have", Short(drive.Class), drive.Field, drive.Text,
                   animator.Describe());
    else
        Log::Error("{}.{} sets {}, which no state of the {} reads", Short(drive.Class), drive.Field, drive.Text,
                   animator.Describe());
}

// The drives that apply to a class of component, found once for each.
class DrivesByClass {
public:
    const std::vector<const AnimatorDrive*>& Of(const Component& component) {
        const auto [at, isNew] = _drives.try_emplace(typeid(component));
        if (isNew) {
            for (const AnimatorDrive& drive : AnimatorDrives()) {
                if (drive.Animators && drive.Describes(component))
                    at->second.push_back(&drive);
            }
        }
        return at->second;
    }

private:
    std::map<std::type_index, std::vector<const AnimatorDrive*>> _drives;
};

void CheckDrives(Session& session) {
    DrivesByClass drives;
    std::set<const AnimatorDrive*> reported; // once each, however many times content places it
    ForEachPlaced(session, [&](const Component& component) {
        for (const AnimatorDrive* drive : drives.Of(component)) {
            if (!Applies(*drive, component))
                continue;
            for (const Ref<Animator>& animator : drive->Animators(component)) {
                if (animator && !Has(*animator, *drive) && reported.insert(drive).second)
                    Report(*drive, *animator);
            }
        }
    });
}

const Registered<Rule> kRule("components/animators", {CheckDrives});

} // namespace
} // namespace gm::lab
