/*
 * Runs a particle effect on one list, whose dead front is skipped by the index first_. Each frame
 * Update hands the clock's step to Simulate, which ages the sparks, moves the effect's time on and
 * emits what falls due. Once emission ends, playing_ stays true until the last spark dies, so the
 * rest keep ageing. Positions follow from birth place, velocity and age, and are worked out only
 * when particles() is read.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/scene/world.h"

namespace engine {

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    // Only the renderer reads the sparks: where nothing is drawn they leave the frame loop.
    if (world().unseen()) return Component::Update();
    if (playing_ && !paused_) Simulate(world().clock().deltaTime());
}

// Resumes a paused effect where it was; one that has ended or been stopped starts again at time
// zero, and sparks still fading are kept.
void ParticleSystem::Play() {
    if (playing_ && !stopped_) {
        paused_ = false;
        return;
    }
    playing_ = true;
    paused_ = false;
    stopped_ = false;
    time_ = 0.0f;
    pendingEmission_ = 0.0f;
}

void ParticleSystem::Pause() {
    if (playing_) paused_ = true;
}

void ParticleSystem::Stop(bool clear) {
    stopped_ = true;
    paused_ = false;
    if (clear) Clear();
    if (particleCount() == 0) playing_ = false;
}

bool ParticleSystem::isEmitting() const {
    if (!playing_ || stopped_ || time_ < startDelay) return false;
    return loop || time_ - startDelay < duration;
}

// Draws points in a cube and keeps those inside the unit ball, since the cube's corners would
// favour the diagonals. The lower bound avoids dividing by a length near zero; after 16 misses the
// answer is straight up.
vec3 ParticleSystem::RandomDirection() {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (int tries = 0; tries < 16; ++tries) {
        const vec3 v(unit(random_), unit(random_), unit(random_));
        const float length2 = glm::dot(v, v);
        if (length2 > 1e-4f && length2 <= 1.0f) return v / std::sqrt(length2);
    }
    return {0.0f, 1.0f, 0.0f};
}

void ParticleSystem::Emit(int count) {
    const vec3 origin = localSpace ? vec3(0.0f) : transform().position();
    std::uniform_real_distribution<float> fraction(0.0f, 1.0f);
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        const vec3 direction = RandomDirection();
        // cbrt spreads births evenly through the sphere's volume.
        const float radius = shapeRadius * std::cbrt(fraction(random_));
        const vec3 birth = origin + direction * radius;
        // The lifetime is kept above zero because LifeFraction divides by it.
        particles_.push_back({birth, direction * startSpeed, 0.0f, std::max(startLifetime, 1e-3f), birth});
    }
}

// One pass ages the living and closes the gaps of the dead, keeping their order. The oldest
// usually die first: those are only stepped over, and dropped once they are half the list.
void ParticleSystem::Age(float dt) {
    const size_t count = particles_.size();
    size_t i = first_;
    // Up to the first death among the living nothing moves.
    for (; i < count; ++i) {
        Particle& particle = particles_[i];
        particle.age += dt;
        if (particle.age < particle.lifetime) continue;
        if (i != first_) break;
        ++first_;  // none living before it
    }
    // Say A and B are dead, C lives, D is dead and E lives, with first_ at 0: the first loop moves
    // first_ to 2 and stops at D, then E is copied into D's slot and the list shrinks to four. D
    // was aged already, so the second loop starts after it.
    size_t kept = i;
    for (i = i + 1; i < count; ++i) {
        Particle& particle = particles_[i];
        particle.age += dt;
        if (particle.age < particle.lifetime) particles_[kept++] = particle;
    }
    particles_.resize(kept);
    placesStale_ = true;
    if (first_ * 2 > particles_.size()) {
        particles_.erase(particles_.begin(), particles_.begin() + static_cast<std::ptrdiff_t>(first_));
        first_ = 0;
    }
}

void ParticleSystem::Simulate(float seconds) {
    const float dt = std::max(0.0f, seconds * simulationSpeed);
    // Ageing comes before emission, so sparks born in this step start at age zero.
    Age(dt);
    const bool wasEmitting = isEmitting();
    const float before = time_;
    time_ += dt;
    if (wasEmitting || isEmitting()) {
        // Only the part of the step inside the emission window emits.
        const float windowStart = std::max(before, startDelay);
        const float windowEnd = loop ? time_ : std::min(time_, startDelay + duration);
        // With startDelay 1, a step from 0.75 to 1.25 and a rate of 10, the window is 0.25
        // seconds: 2.5 sparks fall due, 2 are born and 0.5 carries over. Births beyond
        // maxParticles are dropped, not carried.
        pendingEmission_ += std::max(0.0f, windowEnd - windowStart) * std::max(0.0f, emissionRate);
        const int births = static_cast<int>(std::floor(pendingEmission_));
        pendingEmission_ -= static_cast<float>(births);
        Emit(births);
    }
    const bool finished = stopped_ || (!loop && time_ >= startDelay + duration);
    if (finished && particleCount() == 0) playing_ = false;
}

std::span<const Particle> ParticleSystem::particles() const {
    const std::span<Particle> living = std::span<Particle>(particles_).subspan(first_);
    if (placesStale_) {
        for (Particle& particle : living) particle.position = particle.origin + particle.velocity * particle.age;
        placesStale_ = false;
    }
    return living;
}

float ParticleSystem::LifeFraction(const Particle& particle) const {
    return std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
}

vec4 ParticleSystem::ColorOf(const Particle& particle) const { return glm::mix(startColor, endColor, LifeFraction(particle)); }

// With startSize 0.2 and endSizeScale 0.5, a spark halfway through its life measures 0.15.
float ParticleSystem::SizeOf(const Particle& particle) const {
    return startSize * glm::mix(1.0f, endSizeScale, LifeFraction(particle));
}

}  // namespace engine
