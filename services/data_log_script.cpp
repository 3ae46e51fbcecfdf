/*
 * Brackets a run with DataLog's start and stop. Start sets started_, which the reporting and
 * ending paths check first, so a pause, quit or destroy that comes before it logs nothing.
 */
#include "services/data_log_script.h"

#include "services/data_log.h"
#include "services/ga_bridge.h"
#include "services/platform_bridge.h"

void DataLogScript::Start() {
    DataLog::StartLog();
    started_ = true;
    startTime = world().clock().time();
    isTimeLogged = false;
    PlatformBridge<QUOR::GABridge>::Get().Init();
}

void DataLogScript::OnApplicationPause(bool paused) {
    if (paused) LogPlayTimeOnce();
}

void DataLogScript::OnApplicationQuit() {
    End();
    SceneSingleton<DataLogScript>::OnApplicationQuit();
}

void DataLogScript::OnDestroy() { End(); }

void DataLogScript::LogPlayTimeOnce() {
    if (isTimeLogged || !started_) return;
    // The cast drops the fraction: 59.9 seconds are logged as 59.
    DataLog::LogOnePlayTime(static_cast<int>(world().clock().time() - startTime));
    isTimeLogged = true;
}

void DataLogScript::End() {
    if (!started_) return;
    // Must come before started_ is cleared, since LogPlayTimeOnce returns at once when it is
    // false.
    LogPlayTimeOnce();
    DataLog::StopLog();
    started_ = false;
}

void DataLogScript::LogRewardVideo(const std::string& videoType) { DataLog::LogRewardVideo(videoType); }
