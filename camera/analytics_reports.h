#pragma once
// Where the game scene's reports meet the device services: completed layers and bodies go to
// analytics, and a completed middle layer asks for a rating.
// Made with the scene before the bodies, which gather their listeners when they wake.
#include "bodies/body_reports.h"
#include "camera/camera_reports.h"
#include "engine/scene/component.h"

class AnalyticsReports : public engine::Component, public BodyReports, public CameraReports {
public:
    void ReportFinishedLevel(const std::string& bodyName) override;
    void FinishLayer(const std::string& levelID) override;
    void FinishLayer2(int galaxyIndex, int planetIndex, int layerIndex) override;
    void SetFirstShowTime(int hours) override;
    void ShowRatingDialog() override;
};
