#pragma once
// The rating prompt of the maker's SDK, which decides itself whether the dialog shows. The
// base bridge is the inert one of a desktop build; the phone's posts both calls to its UI
// thread (AppRaterBridgeAndroid).
namespace QUOR {

class AppRaterBridge {
public:
    virtual ~AppRaterBridge() = default;
    virtual void SetFirstShowTime(int /*hours*/) {}
    virtual void ShowRatingDialog() {}
};

}  // namespace QUOR

class AppRater {
public:
    static void SetFirstShowTime(int hours);
    static void ShowRatingDialog();
};
