/*
 * One endless coroutine waits out a delay, counts idle seconds, shows the hint for three of them
 * and starts over, while Update zeroes the same counter on every frame with a finger down.
 */
#include "camera/no_touch_helper.h"

#include "engine/scene/world.h"

namespace {

constexpr double kFirstDelay = 5.0;
constexpr double kLaterDelay = 20.0;
constexpr int kIdleSeconds = 10;
constexpr int kShownSeconds = 3;

}  // namespace

void NoTouchHelper::Start() {
    if (!mainCanvasController) mainCanvasController = Port<TouchHandTip>::OnObject(world(), "Canvas");
    RestartIdleCheck(kFirstDelay);
}

void NoTouchHelper::Update() {
    // Any finger counts, on the view or on a button.
    if (world().input().touchCount() > 0) noTouchTime = 0;
}

void NoTouchHelper::AdsCallback() {
    noTouchTime = 0;
    RestartIdleCheck(kLaterDelay);
}

void NoTouchHelper::RestartIdleCheck(double firstDelay) {
    // The running loop is stopped first, since two loops would both advance noTouchTime and reach
    // the limit early.
    StopCoroutine(idleCheck_);
    idleCheck_ = StartCoroutine(IdleCheck(firstDelay));
}

engine::Routine NoTouchHelper::IdleCheck(double firstDelay) {
    for (double delay = firstDelay;; delay = kLaterDelay) {
        co_await engine::WaitForSeconds(delay);
        // The counter rises only in this loop, so a touch at a count of 7 means ten more untouched
        // seconds before the hint.
        while (noTouchTime < kIdleSeconds) {
            co_await engine::WaitForSeconds(1.0);
            ++noTouchTime;
        }
        ShowHint(true);
        for (int second = 0; second < kShownSeconds; ++second) co_await engine::WaitForSeconds(1.0);
        ShowHint(false);
        noTouchTime = 0;
    }
}

void NoTouchHelper::ShowHint(bool shown) {
    mainCanvasController->SetTouchHandTipActive(shown);
}
