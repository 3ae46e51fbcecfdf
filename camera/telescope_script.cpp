/*
 * Looks up the object straight ahead of the telescope camera in a fixed table, every frame. A
 * known name replaces the label's text, a miss clears it, and the plate's visibility then follows
 * whether the text is empty. Nothing happens until both the camera and the label are set, and the
 * label is normally found at start.
 */
#include "camera/telescope_script.h"

#include <array>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace {

// Anything farther from the camera than this counts as a miss and clears the sheet.
constexpr float kReach = 999.0f;

// The views point at string literals, which outlive every use. `name` is both the lookup key and
// the English name printed on the sheet.
struct Facts {
    std::string_view name;
    std::string_view chineseName;
    std::string_view diameter;
    std::string_view volume;  // empty: the sheet has no volume line
    std::string_view mass;
    std::string_view temperature;
    std::string_view rotation;
};

// Only Earth has no volume, because that line is measured in Earths.
constexpr std::array<Facts, 9> kFacts{{
    {"Sun", "太阳", "1.392 * 10 ^ 6km", "1300000倍", "1.9891 * 10 ^ 30kg（地球的333400倍）", "5770K", "25.05天"},
    {"Mercury", "水星", "4878km", "0.056倍", "3.3022*10^23kg（地球的0.055倍）", "427℃（白天）/-173℃（夜晚）", "58.646d"},
    {"Venus", "金星", "12103.6km", "0.86倍", "4.869*10^24kg（地球的0.86倍）", "15℃（56℉）", "243天"},
    {"Earth", "地球", "12756km", "", "5.965*10^24kg", "15℃（56℉）", "23h56min4s"},
    {"Mars", "火星", "6794km", "0.15倍", "6.4219*10^23kg（地球的0.15倍）", "15℃（56℉）", "24.6229h"},
    {"Jupiter", "木星", "142984km", "1317倍", "1.90*10^27kg（地球的318倍）", "-168℃", "9h50min30s"},
    {"Saturn", "土星", "120510km", "745倍", "5.6846*10^26kg（地球的95.18倍）", "-191.15℃~130.15℃", "10.546h"},
    {"Uranus", "天王星", "5118km", "65倍", "8.6810*10^25kg（地球的14.536倍）", "-197.2℃", "17h14min24s"},
    {"Neptune", "海王星", "49532km", "57倍", "1.0247*10^26kg(地球17倍)", "-214℃", "15h57min59s"},
}};

std::string Line(std::string_view label, std::string_view value) { return std::string(label) + std::string(value); }

}  // namespace

std::optional<std::string> TelescopeScript::FactSheet(std::string_view objectName) {
    for (const Facts& facts : kFacts) {
        // The match is exact, including case, so a name such as "5_Planet3" finds no sheet.
        if (facts.name != objectName) continue;
        std::string sheet = Line("中文名：", facts.chineseName) + "\n" + Line("英文名：", facts.name) + "\n" +
                            Line("直径：", facts.diameter) + "\n";
        // Leaving the whole line out gives Earth six lines where the other bodies have seven, with
        // no blank gap.
        if (!facts.volume.empty()) sheet += Line("体积（地球为1）：", facts.volume) + "\n";
        sheet += Line("质量：", facts.mass) + "\n" + Line("表面温度：", facts.temperature) + "\n" +
                 Line("自转周期：", facts.rotation);
        return sheet;
    }
    return std::nullopt;
}

void TelescopeScript::Start() {
    if (simpleText) simpleTextLabel = simpleText->GetComponentInChildren<engine::Text>(true);
}

void TelescopeScript::Update() {
    if (!telescopeCamera || !simpleTextLabel) return;
    const engine::Transform& eye = telescopeCamera->transform();
    const auto hit = engine::Physics::Raycast(world(), engine::Ray(eye.position(), eye.forward()), kReach);
    if (!hit) {
        simpleTextLabel->text.clear();
    } else if (auto sheet = FactSheet(hit->gameObject->name())) {
        simpleTextLabel->text = std::move(*sheet);
    }  // anything else in the way leaves the last sheet up
    // The sheet's plate shows only while it has something to say.
    if (simpleText && simpleText.get() != &gameObject()) simpleText->SetActive(!simpleTextLabel->text.empty());
}
