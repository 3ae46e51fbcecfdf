// The HUD's line between the bonus button and the tabs is measured once, on the screen's width
// and the canvas's scale.
#include "bodies/ui_line_length_script.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/frames.h"

namespace {

engine::RectTransform& Rect(engine::World& world, const char* name, float x, float width) {
    engine::GameObject& object = world.CreateObject(name);
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->sizeDelta = {width, 40.0f};
    object.transform().SetPosition({x, 0.0f, 0.0f});
    return *rect;
}

TEST(UILineLengthScriptTest, TheLineSpansTheGapBetweenTheBonusButtonAndTheTabs) {
    engine::World world;
    engine::HeadlessBackend backend(540, 960);
    backend.Open(world);
    engine::RectTransform& canvas = Rect(world, "Canvas", 0.0f, 1080.0f);
    canvas.transform().SetLocalScale(engine::vec3(0.5f));
    engine::RectTransform& bonus = Rect(world, "Bonus", 40.0f, 200.0f);
    engine::RectTransform& tabs = Rect(world, "Tabs", 400.0f, 160.0f);
    engine::RectTransform& line = Rect(world, "Line", 0.0f, 10.0f);
    engine::GameObject& holder = world.CreateObject("Holder");
    auto* script = holder.AddComponent<UILineLengthScript>();
    script->canvasRect = &canvas;
    script->bonusRect = &bonus;
    script->tabsRect = &tabs;
    script->lineRect = &line;
    engine::LogCapture log;
    test_support::StepFrames(world, 1);
    // The bonus button ends at 40 + 0.5 x 200 = 140; the tabs leave R = 540 - 400 + 0.5 x 160 = 220
    // to the right, so the line is (540 - 140 - 220) / 0.5 = 360 long, centred 80 to the left.
    EXPECT_FLOAT_EQ(line.anchoredPosition.x, -80.0f);
    EXPECT_FLOAT_EQ(line.sizeDelta.x, 350.0f);
    EXPECT_TRUE(log.Contains("l: 360"));
}

}  // namespace
