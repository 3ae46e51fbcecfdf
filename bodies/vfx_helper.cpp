/*
 * Plays the tap burst, the rising amount and the layer-completion effect. A tap spawns a pooled
 * burst and then passes its amount on, which either joins the text still rising nearby or starts a
 * new one. `running_` remembers the latest text, its start and its expiry routine, so that a later
 * tap can extend it. The completion effect is instantiated and destroyed without the pool.
 */
#include "bodies/vfx_helper.h"

#include <fmt/format.h>

#include "bodies/object_pools.h"
#include "bodies/stroke_text.h"
#include "core/constants.h"
#include "core/saturating.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

using engine::GameObject;
using engine::Transform;

namespace {

constexpr double kPooledLifetime = 1.0;
constexpr double kUpgradeFxLifetime = 3.0;

// A pooled burst starts its sparks again each time it is handed out.
void Replay(GameObject& effect) {
    if (auto* particles = effect.GetComponent<engine::ParticleSystem>()) {
        particles->Stop(true);
        particles->Play();
    }
}

}  // namespace

void VfxHelper::PlayTouchPop(engine::vec3 pos, int num) {
    engine::Camera* camera = engine::Camera::main(world());
    Transform* cameraTransform = camera ? &camera->transform() : nullptr;
    if (GameObject* pop = ObjectPools::GetInstance().SpawnObject2(world(), touchPopGo, pos, engine::kIdentity)) {
        pop->transform().SetParent(cameraTransform, true);
        // Set after the parenting, so that 0.5 is the scale relative to the camera.
        pop->transform().SetLocalScale(engine::vec3(0.5f));
        pop->SetActive(true);
        Replay(*pop);
        StartCoroutine(ObjectPools::IEDestroy2(pop, kPooledLifetime));
    }
    PlayMoneyTextUp(pos, num, cameraTransform);
}

void VfxHelper::PlayMoneyTextUp(engine::vec3 startPos, int cutNum, Transform* parent) {
    if (AddToRunning(startPos, cutNum)) return;
    GameObject* text = ObjectPools::GetInstance().SpawnObject2(world(), moneyTextGo, startPos, engine::kIdentity);
    if (!text) return;
    text->transform().SetParent(parent, true);
    text->transform().SetLocalRotation(engine::kIdentity);
    text->SetActive(true);
    ShowAmount(*text, cutNum);
    Transform& placed = text->transform();
    // The local position is saved before the sideways jitter below, so a merged amount restarts
    // from the unshifted place. The jitter changes x alone and leaves the rise along y
    // undisturbed.
    running_ = {text, {}, startPos, placed.localPosition(), world().clock().time(), cutNum};
    engine::TweenLocalMoveAxis(placed, engine::Axis::Y, placed.localPosition().y + 0.55f, 1.0f);
    placed.SetLocalPosition(placed.localPosition() + engine::vec3(engine::Random::Range(-0.1f, 0.1f), 0.0f, 0.0f));
    running_.expiry = StartCoroutine(ObjectPools::IEDestroy2(text, kPooledLifetime));
}

bool VfxHelper::AddToRunning(engine::vec3 startPos, int cutNum) {
    const double now = world().clock().time();
    GameObject* text = running_.text.get();
    // The time is measured from the last added tap but the distance from the first. Taps of 5 at
    // 0.0, 0.3 and 0.6 seconds in one place therefore join into +15, though the last comes 0.6
    // seconds after the first.
    if (!text || !text->activeSelf() || now - running_.lastTime > MergeSeconds ||
        glm::length(startPos - running_.start) > MergeDistance) {
        return false;
    }
    running_.total = SaturatingAdd(running_.total, cutNum);
    running_.lastTime = now;
    ShowAmount(*text, running_.total);
    // The total rises again from where the taps land, and stays a full second after the last one.
    world().tweens().Kill(text->transform());
    text->transform().SetLocalPosition(running_.localStart);
    engine::TweenLocalMoveAxis(text->transform(), engine::Axis::Y, running_.localStart.y + 0.55f, 1.0f);
    // Without this stop, the timer from a tap at 0.0 would end the text at 1.0, even if a tap at
    // 0.6 had extended it to 1.6.
    running_.expiry.Stop();
    running_.expiry = StartCoroutine(ObjectPools::IEDestroy2(text, kPooledLifetime));
    return true;
}

void VfxHelper::ShowAmount(GameObject& text, int amount) {
    if (auto* label = text.GetComponent<StrokeText>()) {
        label->SetText(fmt::format("+{0}", Constants::FormatBigMoney(amount)));
    }
}

void VfxHelper::PlayUpgradePlanetFx(Transform& fxParent, float radius) {
    if (!upgradeFX) return;
    GameObject* effect = world().Instantiate(*upgradeFX, fxParent.parent());
    if (!effect) return;
    // The effect is a sibling of `fxParent`, so it sits at the origin of their common parent, not
    // at `fxParent` itself.
    effect->transform().SetLocalPosition(engine::vec3(0.0f));
    effect->transform().SetLocalScale(effect->transform().localScale() * radius);
    effect->SetActive(true);
    world().Destroy(effect, kUpgradeFxLifetime);
}

void VfxHelper::OnDestroy() { ObjectPools::DestroyAllReal(world()); }
