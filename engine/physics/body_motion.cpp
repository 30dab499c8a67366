// How bodies move during a fixed step; see the note in physics_world.h.
#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/physics_world.h"

namespace gb {
namespace {

// A move is cut into at most this many straight legs, one per contact slid along.
constexpr int kMaxSlideLegs = 4;

b2Vec2 to_b2(Vec2 v) {
    return {v.x, v.y};
}

b2AABB swept(const b2AABB& box, b2Vec2 motion) {
    const b2Vec2 skin(kContactSkin, kContactSkin);
    const b2Vec2 lower = b2Min(box.lowerBound, box.lowerBound + motion) - skin;
    const b2Vec2 upper = b2Max(box.upperBound, box.upperBound + motion) + skin;
    return {lower, upper};
}

// Removes the part of v that points into the surface with this normal.
b2Vec2 along_surface(b2Vec2 v, b2Vec2 normal) {
    return v - std::min(b2Dot(v, normal), 0.0f) * normal;
}


}  // namespace

void PhysicsWorld::move_bodies(float dt) {
    for (Rigidbody2D* body : bodies_) {
        const Vec2 force = body->force_;
        body->force_ = {};
        if (body->type_ == BodyType::Static) continue;
        if (body->type_ == BodyType::Dynamic) body->velocity_ = body->velocity_ + force * (dt / body->mass_);
        const b2Vec2 motion = dt * to_b2(body->velocity_);
        if (motion.LengthSquared() == 0.0f) continue;
        if (body->type_ == BodyType::Dynamic) {
            slide(*body, motion);
        } else {
            translate(*body, motion);
        }
    }
}

// The motion runs until a solid is touched, then goes on along it; the velocity loses the part
// that points into what it touched.
void PhysicsWorld::slide(Rigidbody2D& body, b2Vec2 motion) {
    std::vector<Obstacle>& obstacles = obstacles_;
    obstacles.clear();
    for (const Collider2D* mover : body.colliders_) {
        if (!mover->placed_) continue;
        const ContactParty own = party(*mover);
        query(swept(mover->bounds_, motion), [&](const Collider2D& solid) {
            if (!solid.placed_ || solid.body_ == &body) return;
            if (blocks_motion(own, party(solid), layers_)) obstacles.push_back({mover, &solid});
        });
    }
    b2Vec2 moved = b2Vec2_zero;
    b2Vec2 remaining = motion;
    b2Vec2 velocity = to_b2(body.velocity_);
    for (int leg = 0; leg < kMaxSlideLegs && remaining.LengthSquared() > 0.0f; ++leg) {
        std::optional<ShapeHit> first;
        for (const Obstacle& o : obstacles) {
            const b2Transform still(b2Vec2_zero, b2Rot(0.0f));
            const b2Transform at(moved, b2Rot(0.0f));
            for (const ShapePiece& solid_piece : o.solid->pieces_) {
                for (const ShapePiece& mover_piece : o.mover->pieces_) {
                    auto hit = sweep_piece(solid_piece, still, mover_piece, at, remaining);
                    if (hit && (!first || hit->fraction < first->fraction)) first = hit;
                }
            }
        }
        if (!first) {
            moved += remaining;
            break;
        }
        moved += first->fraction * remaining;
        remaining = along_surface((1.0f - first->fraction) * remaining, first->normal);
        velocity = along_surface(velocity, first->normal);
    }
    body.velocity_ = {velocity.x, velocity.y};
    translate(body, moved);
}

void PhysicsWorld::translate(Rigidbody2D& body, b2Vec2 motion) {
    Object& object = body.object();
    const Vec3 at = object.position();
    object.set_position({at.x + motion.x, at.y + motion.y, at.z});
    for (Collider2D* c : body.colliders_)
        place(*c);
}

}  // namespace gb
