#pragma once
// Port: the HUD's layer-completed message. The HUD implements it; the main camera posts the
// message when a body completes one of its middle layers.
#include <string>

class DoneLayerTip {
public:
    virtual ~DoneLayerTip() = default;
    virtual void ShowDoneLayerTip(const std::string& /*tipStr*/, bool /*showAds*/) {}
};
