#pragma once
// Port: what a growing body tells the rest of the game. The screens that care (main camera,
// achievements, analytics, the HUD's badge) implement the operations they answer; a body calls
// every listener that was active in the scene when it woke, and without one nothing happens.
#include <string>

class BodyReports {
public:
    virtual ~BodyReports() = default;
    // Analytics: a body was completed.
    virtual void ReportFinishedLevel(const std::string& /*bodyName*/) {}
    // The HUD's achievement badge.
    virtual void ShowAchievementBadge() {}
    // Achievement progress keyed by the body's object name.
    virtual void AddAchievementProgress(const std::string& /*key*/, int /*progress*/) {}
    // The main camera's finish-level sequence and layer-done step.
    virtual void StartFinishView(int /*planetIndex*/) {}
    virtual void StartDoneLayer(int /*layerNum*/, bool /*showAds*/) {}
};
