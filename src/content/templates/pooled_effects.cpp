/*
 * Registers one template for every effect in effects::Pooled(), under a path made from its name.
 * The name alone picks the builder: a car's shock or flame goes on a child that starts switched
 * off, while the rest play on the root and switch it off when done. An effect named in Pool::Exp
 * also gets an Explotion.
 */
#include "content/templates/pooled_effects.h"

#include "content/effects/effects.h"
#include "content/kit/pool_builder.h"
#include "content/sounds/sound_objects.h"
#include "engine/particles/particle_system.h"
#include "gameplay/cars/car_on_car_effect.h"
#include "gameplay/weapons/guns/explotion.h"

namespace gm {
namespace {

// Gives an effect back to the pool when its last particle has gone.
class ReturnWhenPlayed : public Component {
public:
    explicit ReturnWhenPlayed(ParticleSystem& particles) : _particles(particles) {}

private:
    void OnFrame() override {
        // Checked on each frame, so the particles must be playing by the first check or the node
        // goes off at once.
        if (!_particles->IsPlaying())
            node().SetActive(false);
    }

    Ref<ParticleSystem> _particles;
};

bool FollowsACar(std::string_view listName) {
    return listName == Pool::Name(Pool::Exp::GFX_shockCharges_blue) ||
           std::ranges::any_of(EnumValues<Pool::FlamesOnCar>(), [&](auto flame) {
               // Without this guard an effect named like none would be built as one that follows a
               // car.
               return flame != Pool::FlamesOnCar::none && Pool::Name(flame) == listName;
           });
}

bool IsExplosion(std::string_view listName) {
    return std::ranges::any_of(EnumValues<Pool::Exp>(), [&](auto kind) { return Pool::Name(kind) == listName; });
}

// Those that burst in the air stay where the shot ended.
bool SitsOnGround(std::string_view listName) {
    return !listName.starts_with("explosion_aerial");
}

void BuildOneShot(Node& root, const effects::NamedEffect& effect) {
    root.Add<ReturnWhenPlayed>(effect.Build(root));
    sounds::AddPooledEffectSound(root, effect.Name);
    if (IsExplosion(effect.Name))
        root.Add<Explotion>().magnetizeToPointGround = SitsOnGround(effect.Name);
}

void BuildOnCar(Node& root, const effects::NamedEffect& effect) {
    Node& shown = root.AddChild("on");
    // Sound and particles both sit under this child, so switching it leaves the root and its
    // follower active.
    shown.SetActive(false);
    sounds::AddPooledEffectSound(shown, effect.Name);
    auto& follower = root.Add<Car_OnCar_Effect>();
    follower.On_Obj = shown;
    follower.Particles = {effect.Build(shown)};
}

} // namespace

void RegisterPooledEffects() {
    for (const effects::NamedEffect& effect : effects::Pooled()) {
        const auto build = FollowsACar(effect.Name) ? BuildOnCar : BuildOneShot;
        // Holds its own copy of effect, so it can run after the loop is over.
        Templates::Register(PoolTemplatePath(effect.Name), [build, effect](Node& root) { build(root, effect); });
    }
}

} // namespace gm
