/*
 * Turns the particles of a stream into geometry for the current view. Draw takes each particle
 * through LookOf, which applies its age and brings it into the world, then either adds a tumbling
 * mesh or has CardOf choose a rectangle to suit the emitter's facing. Cards carry half sides, so
 * their Up reaches from the centre to the top edge. Nothing here changes the particles; they
 * should have been through Advance first, which drops the expired ones.
 */
#include "engine/particles/particle_stream.h"
#include "engine/render/dynamic_geometry.h"

namespace gm {
namespace {

constexpr float kGroundLift = 0.06f; // clear of road markings
constexpr float kPullShare = 0.6f;   // of a sprite's width
constexpr float kPushShare = 0.12f;

// A particle as it is now, in the world.
struct Look {
    Vec3 Position;
    Vec3 Heading;
    float Size;
    float Angle;
    Color Tint;
};

Look LookOf(const Particle& particle, const Emitter& emitter, const ParticleOrigin& origin) {
    // Advance removes a particle once Age reaches Life, so after it this is below 1 and Life is
    // not 0.
    const float life = particle.Age / particle.Life;
    Look look{particle.Position, emitter.Facing == ParticleFacing::Motion ? particle.Velocity : particle.Heading,
              particle.Size * emitter.SizeOverLife.At(life), particle.Angle,
              particle.Tint * emitter.ColorOverLife.At(life)};
    // Particles that are not Local got the node's rotation and scale when they were spawned; doing
    // this for them too would apply both twice.
    if (emitter.Local) {
        look.Position = origin.ToWorld(look.Position);
        look.Heading = origin.Rotation * look.Heading;
        look.Size *= origin.Scale;
    }
    return look;
}

// A rectangle by its centre and half its sides.
struct Card {
    Vec3 Centre;
    Vec3 Right;
    Vec3 Up;
};

Card Spun(const Look& look, Vec3 right, Vec3 up) {
    // At 90 degrees the new right is the old up and the new up is the old left: a counterclockwise
    // turn.
    const float sine = std::sin(look.Angle * kDegToRad), cosine = std::cos(look.Angle * kDegToRad);
    return {look.Position, (right * cosine + up * sine) * (look.Size / 2),
            (up * cosine - right * sine) * (look.Size / 2)};
}

// Seen end on, a stretched particle shortens, but never to less than its width.
Card Pointing(const Look& look, float stretch, const View& view) {
    const Vec3 sight = view.Orthographic ? view.Forward() : (look.Position - view.Position).Normalized();
    // Its length is the sine of the angle between heading and line of sight: 1 from the side, 0
    // end on, where view.Up() stands in for the lost direction.
    const Vec3 across = ProjectOnPlane(look.Heading.Normalized(), sight);
    const Vec3 along = across.Length() > kTinyLength ? across.Normalized() : view.Up();
    // With Size 0.5, Stretch 4 and a sine of 0.5 the length is 0.5 * 2 = 1; end on it is 0.5.
    const float length = look.Size * std::max(stretch * across.Length(), 1.f);
    return {look.Position, Cross(along, sight) * (look.Size / 2), along * (length / 2)};
}

// Moves a card toward the camera without changing how it looks, so that the ground does not slice it.
Card Pulled(Card card, float distance, const View& view) {
    if (view.Orthographic)
        return {card.Centre - view.Forward() * distance, card.Right, card.Up};
    const Vec3 fromCamera = card.Centre - view.Position;
    // Scaling position and sides alike about the camera keeps the outline on screen and changes
    // only the depth. A card 10 away pulled by 2 shrinks to 0.8. The limit of 0.5 stops it halfway
    // to the camera; a negative distance pushes it back and enlarges it.
    const float shrink = std::max(1 - distance / std::max(fromCamera.Length(), kTinyLength), 0.5f);
    return {view.Position + fromCamera * shrink, card.Right * shrink, card.Up * shrink};
}

Card CardOf(const Look& look, const Emitter& emitter, const ParticleOrigin& origin, const View& view) {
    switch (emitter.Facing) {
    case ParticleFacing::Ground: {
        const Vec3 normal = emitter.Local ? Vec3::Up : origin.Floor.Normal;
        const Vec3 right = Cross(normal, Vec3::Forward).Normalized();
        Card card = Spun(look, right, Cross(right, normal));
        card.Centre += normal * kGroundLift;
        return card;
    }
    case ParticleFacing::Motion: return Pulled(Pointing(look, emitter.Stretch, view), look.Size * kPullShare, view);
    case ParticleFacing::Outward: {
        Card card = Pointing(look, emitter.Stretch, view);
        // Up is half the length, so this puts the root at the particle's position. It has to
        // precede Pulled, which scales about the camera.
        card.Centre += card.Up;
        return Pulled(card, look.Size * kPullShare, view);
    }
    case ParticleFacing::Backdrop: return Pulled(Spun(look, view.Right(), view.Up()), -look.Size * kPushShare, view);
    case ParticleFacing::Camera: break;
    }
    Card card = Spun(look, view.Right(), view.Up());
    // Stretching after the spin lengthens the card along its own turned axis.
    card.Up *= emitter.Stretch;
    return Pulled(card, look.Size * kPullShare, view);
}

ParticleLayer LayerOf(const Emitter& emitter) {
    if (emitter.Facing == ParticleFacing::Ground)
        return ParticleLayer::Ground;
    return emitter.Additive ? ParticleLayer::Light : ParticleLayer::Air;
}

} // namespace

void ParticleStream::Draw(const Emitter& emitter, const ParticleOrigin& origin, DynamicGeometry& geometry) const {
    if (_particles.empty())
        return;

    if (emitter.Mesh) {
        for (const Particle& particle : _particles) {
            const Look look = LookOf(particle, emitter, origin);
            // The axis depends on the heading, so pieces thrown different ways tumble differently.
            const Quat tumble = Quat::AngleAxis(look.Angle, (particle.Heading + Vec3::Right).Normalized());
            geometry.AddMesh(*emitter.Mesh, *Material::Default(),
                             Mat4::Compose(look.Position, tumble, Vec3::One * look.Size), look.Tint);
        }
        return;
    }

    // All emitters of a system give the same centre, which keeps them in the order they were listed.
    geometry.Begin(ParticleMaterial(LayerOf(emitter)), origin.Position);
    const SpriteRect rect = RectOf(emitter.Sprite);
    for (const Particle& particle : _particles) {
        const Look look = LookOf(particle, emitter, origin);
        Card card = CardOf(look, emitter, origin, geometry.GetView());
        // The cosine squeezes the card to a line and then mirrors it. With Flutter 2 and Heading.x
        // 0 it is edge on at 0.25 seconds and reversed at 0.5. Heading.x sets particles of one
        // burst out of step.
        if (emitter.Flutter > 0)
            card.Up *= std::cos((particle.Age * emitter.Flutter + particle.Heading.x) * kPi);
        geometry.AddSprite(card.Centre, card.Right, card.Up, look.Tint, rect.TopLeft, rect.BottomRight);
    }
}

} // namespace gm
