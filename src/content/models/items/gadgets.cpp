/*
 * Builds the six gadget models and looks them up by id. A gadget first calls Footing, which sets
 * the gloss and adds the stand, and then puts its main or moving piece in a part named "mover", so
 * that this piece can be posed apart from the stand. Gadget passes its table of build functions to
 * ById.
 */
#include "content/models/items/fittings.h"

namespace gm::models::items {
namespace {

void Footing(Builder& m) {
    m.finish().Gloss = 1;
    m.Taper(0.2f, 0.16f, 0.07f, kIron).At(0, 0.03f, 0);
}

void Medikit(Builder& m) {
    Footing(m);
    m.Part("mover", At(0, 0.26f, 0), [&] {
        m.Box({0.54f, 0.38f, 0.28f}, kWhite, 0.07f);
        // The band stands 0.01 proud of the case, and the cross below is 0.32 deep against the
        // case's 0.28, so it shows on front and back alike.
        m.Box({0.56f, 0.4f, 0.05f}, kRed, 0.02f).Thin();
        m.Extrude(CrossOutline(0.125f), 0.32f, kRed, 0.01f).Thin();
        m.Tube({{-0.12f, 0.18f, 0}, {-0.09f, 0.28f, 0}, {0.09f, 0.28f, 0}, {0.12f, 0.18f, 0}}, 0.032f, kIron).Thin();
    });
}

void Magnet(Builder& m) {
    Footing(m);
    m.Part("mover", At(0, 0.34f, 0), [&] {
        Outline horseshoe = Arc(0.29f, 180, 360, 9);
        horseshoe.insert(horseshoe.end(), {{0.28f, 0.13f}, {0.11f, 0.13f}});
        // The inner arc runs backwards, from 360 to 180 degrees, so that outer curve, right leg,
        // inner curve and left leg form one closed outline that doesn't cross itself.
        for (const Vec2 point : Arc(0.12f, 360, 180, 7))
            horseshoe.push_back(point);
        horseshoe.insert(horseshoe.end(), {{-0.11f, 0.13f}, {-0.28f, 0.13f}});
        m.Extrude(horseshoe, 0.18f, kRed, 0.03f);
        m.Mirror([&] { m.Box({0.18f, 0.14f, 0.19f}, kSilver, 0.03f).At(0.195f, 0.19f, 0); });
        m.Extrude(BoltOutline(0.11f), 0.04f, kSpark, 0).At(0, 0.3f, 0).Glow().Thin();
    });
}

// A turbocharger's snail shell.
void TurboEnforcer(Builder& m) {
    Footing(m);
    m.Group(At(0, 0.3f, 0), [&] {
        m.Torus(0.17f, 0.095f, kBlue).AlongZ();
        m.Cylinder(0.09f, 0.28f, kBlue).AlongX().At(-0.15f, 0.175f, 0);
        m.Cylinder(0.12f, 0.07f, kSteel).AlongX().At(-0.3f, 0.175f, 0);
        m.Spike(0.085f, 0.2f, kNeon).Turn(0, 0, 90).At(-0.33f, 0.175f, 0).Glow().Thin();
        Collar(m, {}, 0.13f, 0.17f, kInk).Ink(0);
        m.Torus(0.135f, 0.025f, kSteel).AlongZ().At(0, 0, 0.095f).Thin();
        // The part's origin lies on the axis of the housing, so a roll about Z spins the wheel in
        // place.
        m.Part("mover", At(0, 0, 0.1f), [&] {
            m.Extrude(StarOutline(7, 0.12f, 0.05f), 0.03f, kYellow, 0).Ink(0);
            m.Dome({0.04f, 0.06f, 0.04f}, kOrange).AlongZ().Thin();
        });
    });
}

// A vat that grows a bomb. Its "gauge" is scaled along X as it does.
void BombReplicator(Builder& m) {
    Footing(m);
    m.Box({0.46f, 0.19f, 0.4f}, kGreen, 0.05f).At(0, 0.15f, 0);
    m.Plate(0.32f, 0.085f, kInk).At(0, 0.15f, 0.203f);
    // The plate is shifted by half its width, which puts its right edge on the part's origin.
    // Scaling along X therefore holds that edge at x = 0.14 and moves the left one: at half scale
    // the bar spans 0 to 0.14 instead of -0.14 to 0.14.
    m.Part("gauge", At(0.14f, 0.15f, 0.207f), [&] { m.Plate(0.28f, 0.05f, kSpark).At(-0.14f, 0, 0).Glow(); });
    m.Cylinder(0.15f, 0.03f, kAcid).At(0, 0.25f, 0).Glow().Thin();
    m.Mirror([&] {
        m.Tube({{0.19f, 0.22f, 0}, {0.26f, 0.42f, 0}, {0.19f, 0.58f, 0}}, 0.032f, kSteel).Thin();
        m.Sphere(0.052f, kAcid).At(0.18f, 0.6f, 0).Glow().Thin();
    });
    m.Part("mover", At(0, 0.42f, 0), [&] {
        m.Sphere(0.135f, kGunmetal);
        m.Cylinder(0.05f, 0.06f, kSteel).At(0, 0.14f, 0).Thin();
        m.Sphere(0.035f, kRed).At(0, 0.2f, 0).Glow().Thin();
    });
}

void PowerShield(Builder& m) {
    const Outline shield{{0, -0.29f}, {0.17f, -0.17f}, {0.25f, 0},      {0.26f, 0.22f}, {0.12f, 0.24f},
                         {0, 0.3f},   {-0.12f, 0.24f}, {-0.26f, 0.22f}, {-0.25f, 0},    {-0.17f, -0.17f}};
    Footing(m);
    m.Part("mover", At(0, 0.36f, 0), [&] {
        m.Extrude(shield, 0.1f, kSilver, 0.025f);
        // The same outline at 0.76 of the size leaves a silver rim. Depth grows from 0.1 to 0.14
        // to 0.17, so each layer stands out from the one before.
        m.Extrude(shield, 0.14f, Paint::Gradient(kBlue, kNeon, -0.25f, 0.3f), 0.02f)
            .Scale(0.76f, 0.76f, 1)
            .Glow(0.6f)
            .Thin();
        m.Extrude(StarOutline(4, 0.14f, 0.05f), 0.17f, kWhite, 0).At(0, 0.02f, 0).Glow().Decal();
    });
}

void SpeedBooster(Builder& m) {
    Footing(m);
    m.Box({0.08f, 0.14f, 0.2f}, kSteel).At(0, 0.1f, 0).Thin();
    m.Group(At(0, 0.29f, 0), [&] {
        m.Lathe({{0, -0.22f}, {0.12f, -0.22f}, {0.155f, -0.05f}, {0.15f, 0.1f}, {0.1f, 0.26f}, {0, 0.37f}},
                Paint::Split(kYellow, kRed, 0.1f))
            .AlongZ();
        m.Taper(0.13f, 0.09f, 0.09f, kIron).AlongZ().At(0, 0, -0.25f).Thin();
        for (const float roll : {-95.f, 0.f, 95.f})
            m.Profile({{0.03f, 0.13f}, {-0.17f, 0.29f}, {-0.28f, 0.29f}, {-0.2f, 0.1f}}, 0.04f, kRed)
                .Turn(0, 0, roll)
                .Thin();
        // The origin is at the nozzle and the spike points along -Z, so scaling the part stretches
        // the flame backwards without pulling it off the nozzle.
        m.Part("mover", At(0, 0, -0.29f), [&] { m.Spike(0.1f, 0.26f, kOrange).Turn(-90, 0, 0).Glow().Thin(); });
    });
}

} // namespace

const Model& Gadget(int id) {
    // The order sets the ids: 1 is Medikit and 6 is SpeedBooster. Too many entries fail to
    // compile, but too few leave empty ones at the end without an error.
    static constexpr ModelFunction kModels[kGadgets] = {Medikit,        Magnet,      TurboEnforcer,
                                                        BombReplicator, PowerShield, SpeedBooster};
    return ById(kModels, id);
}

} // namespace gm::models::items
