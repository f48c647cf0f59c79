#include "content/scenes/garage/drawing_table.h"

#include "content/kit/model/builder.h"
#include "content/kit/model/model.h"
#include "content/kit/model/palette.h"
#include "engine/animation/animator.h"
#include "gameplay/garage/garage_anim.h"
#include "gameplay/garage/garage_car_platform.h"

namespace gm {
namespace {

constexpr float kBoardWidth = 2.3f;
constexpr float kBoardDepth = 1.5f;
constexpr float kTopHeight = 1.3f; // of the hinge along the board's front edge

} // namespace
} // namespace gm

namespace gm::models {
namespace {

void TableFrame(Builder& m) {
    for (const float x : {-1, 1}) {
        for (const float z : {0.15f, 1.3f})
            m.Box({0.1f, kTopHeight, 0.1f}, kIron, 0.02f).At(x * 0.95f, kTopHeight / 2, z);
        m.Box({0.1f, 0.1f, 1.25f}, kIron, 0.02f).At(x * 0.95f, 0.35f, 0.72f);
    }
    m.Box({2, 0.1f, 0.1f}, kIron, 0.02f).At(0, 0.35f, 1.3f);
    m.Box({2.1f, 0.12f, 0.12f}, kSteel, 0.03f).At(0, kTopHeight, 0.1f);
    m.Box({kBoardWidth, 0.06f, 0.2f}, kWood, 0.02f).At(0, kTopHeight - 0.05f, -0.12f); // the pencil ledge
    m.Cylinder(0.03f, 0.7f, kOrange).Turn(0, 0, 90).At(-0.3f, kTopHeight, -0.14f);
}

// The board, hinged at its front edge, with a car's plan pinned to it.
void Board(Builder& m) {
    m.Box({kBoardWidth, 0.08f, kBoardDepth}, kWood, 0.03f).At(0, 0, kBoardDepth / 2);
    m.Box({1.9f, 0.02f, 1.2f}, kBlue, 0.01f).At(0, 0.05f, kBoardDepth / 2);
    for (const float x : {-0.5f, 0.45f})
        m.Torus(0.18f, 0.03f, kWhite).At(x, 0.07f, 0.55f).Glow();
    m.Box({1.3f, 0.02f, 0.04f}, kWhite, 0).At(0, 0.07f, 0.95f).Glow();
    m.Box({0.04f, 0.02f, 0.35f}, kWhite, 0).At(-0.65f, 0.07f, 0.8f).Glow();
    m.Box({0.04f, 0.02f, 0.35f}, kWhite, 0).At(0.65f, 0.07f, 0.8f).Glow();
    m.Box({0.12f, 0.03f, 1.3f}, kYellow, 0.01f).Turn(0, 25, 0).At(0.75f, 0.08f, 0.8f); // a ruler across it
}

// Clamped to the frame's right corner, its shade leaning in over the plan.
void LampArm(Builder& m) {
    m.Cylinder(0.05f, 0.8f, kSteel).At(0, 0.4f, 0);
    m.Cylinder(0.04f, 0.6f, kSteel).Turn(0, 0, 60).At(-0.26f, 0.95f, 0);
    m.Cone(0.2f, 0.28f, kRed).Turn(0, 0, 150).At(-0.55f, 1.05f, 0);
}

void Bulb(Builder& m) {
    m.Sphere(0.09f, kCream).At(-0.6f, 0.97f, 0).Glow();
}

} // namespace
} // namespace gm::models

namespace gm::garage_room {
namespace {

constexpr float kBoardRaised = -55; // degrees about its hinge: up toward whoever stands in front
constexpr float kBoardLowered = -8;
constexpr float kTiltSeconds = 0.6f;

Node& AddLamp(Node& table) {
    Node& lamp = table.AddChild("lamp", Vec3{kBoardWidth / 2 + 0.1f, kTopHeight, 0.2f});
    models::Add(lamp, "arm", models::LampArm, models::Detail::Fine);
    Node& lit = lamp.AddChild("lit");
    models::Add(lit, "bulb", models::Bulb, models::Detail::Fine);
    return lit;
}

} // namespace

// It lies nearly flat while the library is shut; opening the library raises the plan and lights the lamp.
Garage_Decore& AddDrawingTable(Node& root, Vec3 at, float yaw) {
    Node& table = root.AddChild("drawing_table", at);
    table.SetLocalEuler({0, yaw, 0});
    models::Add(table, "frame", models::TableFrame, models::Detail::Fine);
    Node& board = table.AddChild("board", Vec3{0, kTopHeight + 0.06f, 0});
    models::Add(board, "plan", models::Board, models::Detail::Fine);
    Node& lit = AddLamp(table);

    auto& animator = table.Add<Animator>();
    animator.AddState("stowed").Turn(board, {{0, {kBoardLowered, 0, 0}}}).Hide(lit).KeepPose();
    animator.AddState("raise")
        .Turn(board, {{0, {kBoardLowered, 0, 0}}, {kTiltSeconds, {kBoardRaised, 0, 0}, Ease::Overshoot}})
        .Switch(lit, {{0, false}, {kTiltSeconds * 0.7f, true}})
        .KeepPose();
    animator.AddState("lower")
        .Turn(board, {{0, {kBoardRaised, 0, 0}}, {kTiltSeconds, {kBoardLowered, 0, 0}, Ease::In}})
        .Hide(lit)
        .KeepPose();
    animator.AddTransition(kAnyState, "raise").When(garage_anim::kIsOn);
    animator.AddTransition("raise", "lower").When(garage_anim::kIsOn, false);

    auto& decore = table.Add<Garage_Decore>();
    decore.animatorDrawingTable = animator;
    return decore;
}

} // namespace gm::garage_room
