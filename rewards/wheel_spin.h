#pragma once
// The main wheels' turn, in degrees about z (the wheel turns towards smaller angles): a linear
// spin-up to full speed, a while at full speed, then an easing onto the chosen prize's angle.
// It ends exactly on the target once within two degrees of it.
class WheelSpin {
public:
    struct Settings {
        float wheelRotateSpeed = 2000.0f;  // degrees per second at full speed
        float upSpeedTime = 0.5f;          // seconds of spin-up
        float minTime = 0.8f;              // seconds at full speed
        float slowDownSpeed = 1.5f;        // share of the distance left settled per second
    };
    static constexpr float LandingDegrees = 2.0f;

    WheelSpin() = default;
    explicit WheelSpin(Settings settings) : settings_(settings) {}

    // From the wheel's `angle` onto `target`, which lies at least three turns below [0, 360).
    void Begin(float angle, float target);
    // The wheel's angle after `deltaTime` more seconds.
    float Advance(float deltaTime);
    bool running() const { return running_; }
    float angle() const { return angle_; }

private:
    Settings settings_;
    float angle_ = 0.0f;
    float target_ = 0.0f;
    float rotatingtime_ = 0.0f;
    bool settling_ = false;
    bool running_ = false;
};
