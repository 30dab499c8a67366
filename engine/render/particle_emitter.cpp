/*
 * Runs a particle pool from the component callbacks: waking seeds the generator, enabling may
 * start play, and each update ages, moves and removes particles before emitting new ones. Bursts
 * and timed emission share one spawn path, so the pool limit holds for both.
 */
#include "engine/render/particle_emitter.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/engine.h"

namespace gb {
namespace {

uint64_t fnv1a(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

void ParticleEmitter::Awake() {
    random_.reseed(engine().random().seed() ^ fnv1a(object().name()));
}

void ParticleEmitter::OnEnable() {
    if (play_on_enable_) play();
}

void ParticleEmitter::Update() {
    simulate(engine().clock().delta_time());
}

void ParticleEmitter::emit(int count) {
    for (int i = 0; i < count; ++i)
        spawn_one();
}

void ParticleEmitter::simulate(float dt) {
    if (dt <= 0.0f) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.position = p.position + p.velocity * dt;
    }
    // Removing the dead first frees their places for this step's spawns, which start at age 0 and
    // first move on the next step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) {
        // Leftover fractions are dropped so that a later play starts from nothing owed.
        emit_debt_ = 0.0f;
        return;
    }
    emit_debt_ += rate_ * dt;
    // At rate 10 and a step of 0.25, 2.5 are owed: two are emitted and 0.5 carries over.
    const int due = static_cast<int>(emit_debt_);
    emit_debt_ -= static_cast<float>(due);
    emit(due);
}

void ParticleEmitter::spawn_one() {
    // Spawns beyond the limit are dropped, not postponed.
    if (static_cast<int>(particles_.size()) >= max_particles_) return;
    // The whole pool at the first spawn, so an effect that swells later allocates nothing.
    if (particles_.capacity() < static_cast<size_t>(max_particles_)) particles_.reserve(static_cast<size_t>(max_particles_));
    const float angle = random_.range_float(0.0f, 360.0f) * kDegToRad;
    Particle p;
    p.position = object().position().xy();
    p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed_;
    p.lifetime = lifetime_;
    particles_.push_back(p);
}

}  // namespace gb
