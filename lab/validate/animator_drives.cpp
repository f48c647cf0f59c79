// Each animator that a component drives has what the component asks of it: the states that it plays, and a transition
// that reads each parameter that it sets. A parameter that nothing reads moves nothing, a missing state is only a
// warning in play, and a state that poses nothing and leads nowhere is a jump to nothing, so each leaves a panel that
// never shows or a part that never moves. What the game asks of animators as it plays is heard too.

#include <map>
#include <set>
#include <tuple>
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

// What the game asks of animators as it plays that they have nothing for: it reaches animators that no member names
// too, such as a model's own that the code looks for as it runs.
class HeardInPlay {
public:
    HeardInPlay() {
        Animator::OnUnheard = [this](const Animator& animator, AnimId name, Animator::Unheard what) {
            _heard.insert({animator.Describe(), name.Hash, what});
        };
    }
    ~HeardInPlay() { Animator::OnUnheard = nullptr; }
    HeardInPlay(const HeardInPlay&) = delete;
    HeardInPlay& operator=(const HeardInPlay&) = delete;

    // Those that a drive of a class has not already named.
    void Report(const std::set<std::pair<std::string, int>>& named) const {
        for (const auto& [animator, hash, what] : _heard) {
            if (named.contains({animator, hash}))
                continue;
            if (what == Animator::Unheard::State)
                Log::Error("the {} was asked in play for {}, a state that it does not have", animator, NameOf(hash));
            else
                Log::Error("the {} was set {} in play, which no state of it reads", animator, NameOf(hash));
        }
    }

private:
    // The names are those that the code gives, which the census has, as texts where it can.
    static std::string NameOf(int hash) {
        std::string name = fmt::format("the name hashed {}", hash);
        for (const AnimatorDrive& drive : AnimatorDrives()) {
            if (drive.Name.Hash == hash && (drive.Text.starts_with('"') || name.starts_with("the name")))
                name = drive.Text;
        }
        return name;
    }

    std::set<std::tuple<std::string, int, Animator::Unheard>> _heard;
};

// What one tour of the placed components has found so far.
struct DrivesFound {
    HeardInPlay Heard;
    DrivesByClass Drives;
    std::set<const AnimatorDrive*> Reported; // once each, however many times content places it
    std::set<std::pair<std::string, int>> Named;

    void Visit(const Component& component) {
        for (const AnimatorDrive* drive : Drives.Of(component)) {
            if (!Applies(*drive, component))
                continue;
            for (const Ref<Animator>& animator : drive->Animators(component)) {
                if (!animator || Has(*animator, *drive))
                    continue;
                Named.insert({animator->Describe(), drive->Name.Hash});
                if (Reported.insert(drive).second)
                    Report(*drive, *animator);
            }
        }
    }

    void End() const { Heard.Report(Named); }
};

const Registered<Rule> kRule("components/animators", {.CheckPlaced = VisitWith<DrivesFound>, .Seconds = 12});

} // namespace
} // namespace gm::lab
