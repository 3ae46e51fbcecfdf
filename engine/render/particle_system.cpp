#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace engine {

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    if (playing_ && !paused_) Simulate(world().clock().deltaTime());
}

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
    if (particles_.empty()) playing_ = false;
}

bool ParticleSystem::isEmitting() const {
    if (!playing_ || stopped_ || time_ < startDelay) return false;
    return loop || time_ - startDelay < duration;
}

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
        particles_.push_back({origin + direction * radius, direction * startSpeed, 0.0f, std::max(startLifetime, 1e-3f)});
    }
}

// One pass both moves the living and closes the gaps of the dead, keeping their order.
void ParticleSystem::Age(float dt) {
    size_t kept = 0;
    for (const Particle& particle : particles_) {
        const float age = particle.age + dt;
        if (age >= particle.lifetime) continue;
        Particle& moved = particles_[kept++];
        moved.position = particle.position + particle.velocity * dt;
        moved.velocity = particle.velocity;
        moved.age = age;
        moved.lifetime = particle.lifetime;
    }
    particles_.resize(kept);
}

void ParticleSystem::Simulate(float seconds) {
    const float dt = std::max(0.0f, seconds * simulationSpeed);
    Age(dt);
    const bool wasEmitting = isEmitting();
    const float before = time_;
    time_ += dt;
    if (wasEmitting || isEmitting()) {
        // Only the part of the step inside the emission window emits.
        const float windowStart = std::max(before, startDelay);
        const float windowEnd = loop ? time_ : std::min(time_, startDelay + duration);
        pendingEmission_ += std::max(0.0f, windowEnd - windowStart) * std::max(0.0f, emissionRate);
        const int births = static_cast<int>(std::floor(pendingEmission_));
        pendingEmission_ -= static_cast<float>(births);
        Emit(births);
    }
    const bool finished = stopped_ || (!loop && time_ >= startDelay + duration);
    if (finished && particles_.empty()) playing_ = false;
}

float ParticleSystem::LifeFraction(const Particle& particle) const {
    return std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
}

vec4 ParticleSystem::ColorOf(const Particle& particle) const { return glm::mix(startColor, endColor, LifeFraction(particle)); }

float ParticleSystem::SizeOf(const Particle& particle) const {
    return startSize * glm::mix(1.0f, endSizeScale, LifeFraction(particle));
}

}  // namespace engine
