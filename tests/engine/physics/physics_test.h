/*
 * Gives the physics tests a fixture with ready-made bodies and ground, a component that records
 * contacts, and one that runs an action on each physics step. The fixture's RunSteps counts steps
 * with the latter and runs frames until enough have passed. Tests put a ContactLog on a node, run
 * steps and then compare its lines.
 */
#pragma once

#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace gm {

// Writes down what its node hears, as "enter:name" and so on.
struct ContactLog : Component {
    int Count(std::string_view line) const { return static_cast<int>(std::ranges::count(Lines, line)); }

    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionExit(const Collision& hit) override { Note("part", hit.Other); }
    void OnCollisionEnter(const Collision& hit) override {
        // Stored before Note, because Note runs the hook, which may want to read it. Only the
        // first point of the latest hit is kept.
        Contact = hit.Contacts.front();
        Note("hit", hit.Other);
    }

    void Note(std::string_view what, Collider& other) {
        Lines.push_back(fmt::format("{}:{}", what, other.node().Name()));
        // The hook may destroy this node and the log with it, so it runs last and nothing here is
        // touched afterwards.
        if (Then)
            Then();
    }

    std::vector<std::string> Lines;
    ContactPoint Contact;
    Action<> Then;
};

struct EachStep : Component {
    explicit EachStep(Action<> action) : Do(std::move(action)) {}
    void OnPhysicsStep() override { Do(); }
    Action<> Do;
};

class PhysicsTest : public EngineTest {
protected:
    static Node& Place(std::string name, Vec3 position) {
        Node& node = Node::Create(std::move(name));
        node.SetPosition(position);
        return node;
    }

    static Node& Block(std::string name, Vec3 position, Vec3 size = Vec3::One) {
        Node& node = Place(std::move(name), position);
        node.Add<BoxCollider>(size);
        return node;
    }

    // Floating bodies are made here as well, so logs know both kinds as "crate".
    static RigidBody& Crate(Vec3 position, float mass = 1) { return Block("crate", position).Add<RigidBody>(mass); }

    static RigidBody& Floating(Vec3 position, float mass = 1) {
        RigidBody& body = Crate(position, mass);
        body.SetUseGravity(false);
        body.AngularDrag = 0;
        return body;
    }

    // Level ground at y = 0, in triangles two units wide.
    static Node& MeshGround(float halfSize = 20) {
        CollisionMesh mesh;
        for (float x = -halfSize; x < halfSize; x += 2) {
            // The corners run clockwise seen from above, which makes the faces look up. The seams
            // every two units are wanted: sliding bodies must not catch on them.
            for (float z = -halfSize; z < halfSize; z += 2)
                mesh.AddQuad({x, 0, z}, {x, 0, z + 2}, {x + 2, 0, z + 2}, {x + 2, 0, z});
        }
        Node& node = Place("ground", {});
        node.Add<MeshCollider>(std::move(mesh));
        return node;
    }

    // Steps last 0.02 seconds and frames 1/60, so a frame brings one step at most and the count is
    // met exactly.
    void RunSteps(int count) {
        int done = 0;
        Node& counter = Node::Create("step counter");
        counter.Add<EachStep>([&] { ++done; });
        while (done < count)
            RunFrames();
        counter.DestroyNow();
    }
};

} // namespace gm
