// The same seed and the same input give the same game, with or without pictures.

#include "app/launch.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "lab/driver/session.h"
#include "support/engine_test.h"

#include <bit>

namespace gm {
namespace {

// Twenty seconds at 60 frames a second, which leaves time after the last key is let go at frame
// 900.
constexpr int kFramesAfterTheLoad = 20 * 60;

// What the player's thumbs do on the proving ground: swerve about the dummies, on turbo for a while.
struct Press {
    int Frame; // after the load
    Key Key;
    bool Down;
};

// Each press has its release later in the list, so no key is still held at the end of a run.
constexpr Press kThumbs[] = {{60, Key::Right, true}, {100, Key::Right, false}, {240, Key::X, true},
                             {330, Key::X, false},   {400, Key::Left, true},   {520, Key::Left, false},
                             {700, Key::D, true},    {900, Key::D, false}};

// FNV-1a over the bits of everything that a rule could see.
class Fingerprint {
public:
    // Bytes are taken from the lowest up by shifting, so the result does not depend on how the
    // machine stores integers.
    void Add(uint32_t bits) {
        for (int shift = 0; shift < 32; shift += 8) {
            _hash ^= (bits >> shift) & 0xFF;
            _hash *= 0x100000001B3;
        }
    }
    // The exact bits are hashed, with no tolerance: a difference in the last digit, or 0 against
    // -0, gives another fingerprint.
    void Add(float value) { Add(std::bit_cast<uint32_t>(value)); }
    void Add(Vec3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void Add(Quat q) {
        Add(Vec3{q.x, q.y, q.z});
        Add(q.w);
    }
    void Add(std::string_view text) {
        for (const char c : text)
            Add(static_cast<uint32_t>(c));
    }
    uint64_t Value() const { return _hash; }

private:
    uint64_t _hash = 0xCBF29CE484222325;
};

struct Outcome {
    uint64_t World;
    int Nodes, Bodies;
    float Travelled; // by the player's car, units
};

// Hashes the state in the order the components are found, so a changed order counts as a
// difference too. A node is added once for each of its components, and Nodes counts the same way.
Outcome Fingerprinted(Vec3 start) {
    Fingerprint print;
    Outcome outcome{};
    for (const Ref<Component>& component : FindComponents<Component>(Include::Inactive)) {
        const Node& node = component->node();
        print.Add(node.Name());
        print.Add(node.Position());
        print.Add(node.Rotation());
        print.Add(static_cast<uint32_t>(node.IsActive()));
        ++outcome.Nodes;
    }
    for (const Ref<RigidBody>& body : FindComponents<RigidBody>()) {
        print.Add(body->Velocity());
        print.Add(body->AngularVelocity());
        ++outcome.Bodies;
    }
    // Drawing the next random number exposes a run that used the generator a different number of
    // times, even if the world looks the same.
    print.Add(Random().NextBits());
    outcome.World = print.Value();
    // Without a car the distance stays 0, which the test's check on the distance then reports.
    if (const Ref<Node> car = FindWithTag("Player"))
        outcome.Travelled = Distance(car->Position(), start);
    return outcome;
}

Outcome PlayTheProvingGround(Display output) {
    // Each run builds its own session with the same seed and size, so only the kind of output
    // differs between runs.
    EngineOptions options = RepeatableOptions(output);
    options.Seed = 20240611;
    options.Width = 480;
    options.Height = 270;
    Session session(options);
    InstallGame();
    LaunchGame({.Scene = "Level_TEST"});
    EXPECT_TRUE(session.RunUntil([] { return Scenes::IsLoaded("Level_TEST"); }));
    const Ref<Node> car = FindWithTag("Player");
    const Vec3 start = car ? car->Position() : Vec3::Zero;

    for (int frame = 0; frame < kFramesAfterTheLoad; ++frame) {
        // Keys go in before the frame is run, so a press takes effect in the same frame of every
        // run.
        for (const Press& press : kThumbs) {
            if (press.Frame == frame)
                Input::InjectKey(press.Key, press.Down);
        }
        session.RunFrames();
        // Drawing comes after the frame and only when there is an output; it must leave no trace
        // in the world.
        if (output != Display::None)
            session.engine().Draw();
    }
    EXPECT_THAT(session.TakeFailures(), testing::IsEmpty());
    return Fingerprinted(start);
}

TEST(Determinism, OneSeedAndOneInputGiveOneGameWithAndWithoutPictures) {
    const Outcome first = PlayTheProvingGround(Display::None);
    // The repeat without pictures tells the causes apart: if it differs from the first, the game
    // itself does not repeat; if only the drawn run differs, the drawing interferes.
    const Outcome second = PlayTheProvingGround(Display::None);
    const Outcome drawn = PlayTheProvingGround(Display::Offscreen);
    // Three runs in which nothing moved would also agree, so the first has to show a car that
    // drove and bodies that were there.
    EXPECT_GT(first.Travelled, 30) << "the player's car should have driven about";
    EXPECT_GE(first.Bodies, 4) << "the player's car and three dummies";
    for (const Outcome& other : {second, drawn}) {
        EXPECT_EQ(other.Nodes, first.Nodes);
        EXPECT_EQ(other.Bodies, first.Bodies);
        EXPECT_EQ(other.World, first.World);
    }
}

} // namespace
} // namespace gm
