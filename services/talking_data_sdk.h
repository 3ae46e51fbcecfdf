#pragma once
// What the game asks of the analytics SDK (TalkingData's game analytics): a session, custom
// events with their parameters, the device's id, an account and completed missions. This base
// class is the inert SDK of a build without analytics; the desktop's event file and the
// phone's SDK derive from it.
#include <map>
#include <string>
#include <variant>

using EventValue = std::variant<std::string, int>;
using EventParams = std::map<std::string, EventValue>;

class TalkingDataSdk {
public:
    virtual ~TalkingDataSdk() = default;
    virtual void OnStart(const std::string& /*appId*/, const std::string& /*channelId*/) {}
    virtual void OnEnd() {}
    virtual void OnEvent(const std::string& /*eventId*/, const EventParams& /*parameters*/) {}
    virtual std::string GetDeviceId() { return {}; }
    // The account is the device's, of the anonymous kind.
    virtual void SetAnonymousAccount(const std::string& /*accountId*/) {}
    virtual void OnMissionCompleted(const std::string& /*missionId*/) {}
};
