#pragma once
// A simple particle effect (footstep dust, sparkles): while playing it emits `rate`
// particles a second at its object's position, each flying off in a random
// direction and living `lifetime` seconds. Advances in scaled time. Its draws come
// from a generator of its own, seeded from the game's seed and the object's name,
// so effects replay exactly without shifting the game's own random draws.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace gb {

struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    // 1 when born, 0 when it dies: what a renderer fades the colour by.
    float remaining() const { return lifetime > 0.0f ? 1.0f - age / lifetime : 0.0f; }
};

class ParticleEmitter : public Component {
public:
    ParticleEmitter() : Component("ParticleEmitter", WorldPiece::Particles) {}

    void play() { playing_ = true; }
    // Stops emitting; the particles in flight live out their lifetime.
    void stop() { playing_ = false; }
    void clear() { particles_.clear(); }
    bool is_playing() const { return playing_; }
    // Emitting, or particles still in flight.
    bool is_alive() const { return playing_ || !particles_.empty(); }
    // A burst, playing or not.
    void emit(int count);

    float rate() const { return rate_; }
    void set_rate(float per_second) { rate_ = per_second < 0.0f ? 0.0f : per_second; }
    float lifetime() const { return lifetime_; }
    void set_lifetime(float seconds) { lifetime_ = seconds < 0.0f ? 0.0f : seconds; }
    float speed() const { return speed_; }
    void set_speed(float units_per_second) { speed_ = units_per_second; }
    Color color() const { return color_; }
    void set_color(Color color) { color_ = color; }
    float size() const { return size_; }
    void set_size(float size) { size_ = size; }
    int max_particles() const { return max_particles_; }
    void set_max_particles(int count) { max_particles_ = count < 0 ? 0 : count; }
    void set_play_on_enable(bool play) { play_on_enable_ = play; }

    const std::vector<Particle>& particles() const { return particles_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void simulate(float dt);
    void spawn_one();

    float rate_ = 10.0f;
    float lifetime_ = 0.5f;
    float speed_ = 1.0f;
    Color color_;
    float size_ = 0.1f;
    int max_particles_ = 64;
    bool play_on_enable_ = false;
    bool playing_ = false;
    float emit_debt_ = 0.0f;  // fractional particles owed by the rate
    Random random_;
    std::vector<Particle> particles_;
};

}  // namespace gb
