/*
 * Passes each report on unchanged to a static service call, layers and bodies to DataLog, the
 * rating prompt and its delay to AppRater. The achievement sound is not overridden, so the default
 * in CameraReports plays it.
 */
#include "camera/analytics_reports.h"

#include "services/app_rater.h"
#include "services/data_log.h"

void AnalyticsReports::ReportFinishedLevel(const std::string& bodyName) { DataLog::FinishLevel(bodyName); }

void AnalyticsReports::FinishLayer(const std::string& levelID) { DataLog::FinishLayer(levelID); }

void AnalyticsReports::FinishLayer2(int galaxyIndex, int planetIndex, int layerIndex) {
    DataLog::FinishLayer2(galaxyIndex, planetIndex, layerIndex);
}

void AnalyticsReports::SetFirstShowTime(int hours) { AppRater::SetFirstShowTime(hours); }

void AnalyticsReports::ShowRatingDialog() { AppRater::ShowRatingDialog(); }
