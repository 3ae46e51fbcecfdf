#pragma once
// GameAnalytics, reached through the maker's Java wrapper: only initialised by the game; the
// score and level reports are offered and not called. This base bridge is the inert one of a
// desktop build; the phone's derives from it (GABridgeAndroid).
namespace QUOR {

class GABridge {
public:
    virtual ~GABridge() = default;
    virtual void Init() {}
    virtual void HighestScore(float /*score*/) {}
    virtual void HighestLevel(int /*level*/) {}
    virtual void LevelStart(int /*level*/) {}
    virtual void LevelFail(int /*level*/, float /*score*/) {}
    virtual void LevelComplete(int /*level*/, float /*score*/) {}
};

// The AppsFlyer custom-event bridge; no game flow sends one. Inert off the phone.
class AppsFlyerBridge {
public:
    virtual ~AppsFlyerBridge() = default;
    virtual void CustomerEvent(const char* /*key*/) {}
};

class AppsFlyerLog {
public:
    static void CustomerEvent(const char* key);
};

}  // namespace QUOR
