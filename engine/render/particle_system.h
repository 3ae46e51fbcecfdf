#pragma once
// A simple particle system: particles born at a rate in a sphere about the object, flying
// outwards at the start speed, living their lifetime while their colour (and size) move from
// the start to the end values. Drawn as camera-facing quads, stretched along their velocity
// when lengthScale > 0. Simulated on the game clock in Update, so it runs headless too (but
// not in a world no one sees: see World::SetUnseen).
#include <cstdint>
#include <memory>
#include <random>
#include <span>
#include <vector>

#include "engine/render/billboard.h"
#include "engine/render/material.h"
#include "engine/render/render_component.h"
#include "engine/scene/math.h"

namespace engine {

struct Particle {
    vec3 position{0.0f};  // world space, or the object's space when localSpace
    vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    vec3 origin{0.0f};  // where it was born: it flies straight, so its age gives its place
};

class ParticleSystem : public RenderComponent {
public:
    ParticleSystem() : RenderComponent(RenderKind::Particles) { SetReceivesFrameUpdates(true); }

    float duration = 5.0f;  // seconds of emission per loop
    bool loop = true;
    bool playOnAwake = true;
    float startDelay = 0.0f;
    float startLifetime = 1.0f;
    float startSpeed = 1.0f;
    float startSize = 0.1f;
    float endSizeScale = 1.0f;  // size at the end of life, as a fraction of startSize
    vec4 startColor{1.0f};
    vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float emissionRate = 10.0f;  // particles per second
    float shapeRadius = 0.0f;    // birth sphere
    int maxParticles = 1000;
    float simulationSpeed = 1.0f;
    bool localSpace = false;
    float lengthScale = 0.0f;
    BillboardShape shape = BillboardShape::Glow;
    std::shared_ptr<Material> material;  // none: additive
    // An opaque body about the object, in its units (0: none): particles it hides wholly are
    // not drawn. Flames round a star are half behind it.
    float occluderRadius = 0.0f;

    void Play();
    void Pause();
    // Stops emitting; the live particles fade out unless cleared.
    void Stop(bool clear = false);
    void Clear() {
        particles_.clear();
        first_ = 0;
    }
    void Emit(int count);
    void SetSeed(std::uint32_t seed) { random_.seed(seed); }
    // Advances by `seconds` of game time (times simulationSpeed).
    void Simulate(float seconds);

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const;
    int particleCount() const { return static_cast<int>(particles_.size() - first_); }
    // The living, oldest first.
    std::span<const Particle> particles() const;
    vec4 ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

protected:
    void Awake() override;
    void Update() override;

private:
    void Age(float dt);
    float LifeFraction(const Particle& particle) const;
    vec3 RandomDirection();

    // Positions are brought up to date only when read: nobody looks at them headless.
    mutable std::vector<Particle> particles_;
    mutable bool placesStale_ = false;
    size_t first_ = 0;  // particles_ before it are dead
    std::minstd_rand random_{12345u};
    float time_ = 0.0f;  // since Play, delay included
    float pendingEmission_ = 0.0f;
    bool playing_ = false;
    bool paused_ = false;
    bool stopped_ = false;  // emission stopped, particles fading
};

}  // namespace engine
