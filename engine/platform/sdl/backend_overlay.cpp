/*
 * Draws the backend's stats line and notice as ordinary UI objects in the game's world.
 * ToggleStats and ShowNotice only record what is wanted; Update compares that with the clock,
 * builds the objects through Build the first time something has to show, and afterwards switches
 * the two plates on and off and refreshes their texts. The helpers at the top make one object
 * each, and the members keep references to the parts that Update changes.
 */
#include "engine/platform/sdl/backend_overlay.h"

#include <fmt/format.h>

#include <limits>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_factory.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr int kTextSize = 28;
const vec4 kPlate{0.078f, 0.125f, 0.29f, 0.92f};  // the panels' navy, nearly opaque
const vec4 kInk{0.9f, 0.95f, 1.0f, 1.0f};

GameObject& Child(GameObject& parent, const char* name, vec2 anchor, vec2 position, vec2 size) {
    GameObject& child = parent.world().CreateObject(name, &parent.transform());
    child.AddComponent<RectTransform>()->SetAnchored(anchor, position, size);
    return child;
}

Image& Picture(GameObject& object, std::string_view path, vec4 color) {
    auto* image = object.AddComponent<Image>();
    image->sprite = MakeUiSprite(path);
    image->color = color;
    // Keeps the picture from catching touches meant for the game beneath it.
    image->raycastTarget = false;
    return *image;
}

Text& Line(GameObject& parent, vec2 position, vec2 size, TextAnchor alignment) {
    GameObject& object = Child(parent, "Text", {0.0f, 0.5f}, position, size);
    auto* text = object.AddComponent<Text>();
    text->fontSize = kTextSize;
    text->color = kInk;
    text->alignment = alignment;
    // Text appears literally, so angle brackets in a notice's path are not taken for markup.
    text->richText = false;
    text->wrap = false;
    return *text;
}

// Thousands apart with thin gaps, as the eye counts them.
std::string Grouped(std::uint64_t value) {
    const std::string digits = std::to_string(value);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A gap goes before each digit that has a multiple of three digits left, itself included.
        // In 12345 that is the 3 (5 - 2 = 3), giving 12 345; the test on i keeps 123 from starting
        // with a gap.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ' ';
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace

std::string BackendOverlay::StatsLine(const FrameStats::Summary& frames, std::uint64_t triangles) {
    return fmt::format("{} fps  {:.1f} ms median  {:.1f} ms worst  {} triangles", frames.framesPerSecond,
                       frames.medianMs, frames.worstMs, Grouped(triangles));
}

void BackendOverlay::ShowNotice(std::string text, double now) {
    notice_ = std::move(text);
    // A second notice replaces the first and restarts the time. One shown at 10.0 is visible up
    // to, but not at, 12.0.
    noticeUntil_ = now + kNoticeSeconds;
}

void BackendOverlay::Build(World& world) {
    GameObject& root = world.CreateObject("BackendOverlay");
    world.DontDestroyOnLoad(root);
    root.AddComponent<RectTransform>();
    // The largest int puts the canvas above the others, whatever order the game gives them.
    root.AddComponent<Canvas>()->sortingOrder = std::numeric_limits<int>::max();
    // Update takes a set root_ to mean that everything is built, so Build must also fill the
    // plates and texts before it returns.
    root_ = &root;

    GameObject& stats = Child(root, "Stats", {0.0f, 1.0f}, {12.0f, -8.0f}, {860.0f, 56.0f});
    Picture(stats, "UI/RoundedRect/12", kPlate);
    statsText_ = &Line(stats, {20.0f, 0.0f}, {830.0f, 56.0f}, TextAnchor::MiddleLeft);
    statsText_->gameObject().GetComponent<RectTransform>()->pivot = {0.0f, 0.5f};
    statsPlate_ = &stats;

    GameObject& notice = Child(root, "Notice", {0.5f, 0.0f}, {0.0f, 760.0f}, {1000.0f, 110.0f});
    Picture(notice, "UI/RoundedRect/16", kPlate);
    // A picture (a frame, a sun, the ground), so the notice needs no words around its path.
    GameObject& icon = Child(notice, "Icon", {0.0f, 0.5f}, {52.0f, 0.0f}, {56.0f, 44.0f});
    Picture(icon, "UI/RoundedRect/6", kInk);
    // The sky is cut out in the plate's colour: 46 by 34 centred in 56 by 44 leaves a light frame
    // 5 units wide on each side. The ground, 10 high and centred at -12, ends at -17, level with
    // the sky's lower edge.
    Picture(Child(icon, "Sky", {0.5f, 0.5f}, {0.0f, 0.0f}, {46.0f, 34.0f}), "UI/RoundedRect/4", kPlate);
    Picture(Child(icon, "Sun", {0.5f, 0.5f}, {10.0f, 6.0f}, {11.0f, 11.0f}), "UI/Circle", kInk);
    Picture(Child(icon, "Ground", {0.5f, 0.5f}, {0.0f, -12.0f}, {46.0f, 10.0f}), "UI/Square", kInk);
    noticeText_ = &Line(notice, {128.0f, 0.0f}, {850.0f, 110.0f}, TextAnchor::MiddleLeft);
    noticeText_->gameObject().GetComponent<RectTransform>()->pivot = {0.0f, 0.5f};
    noticeText_->wrap = true;
    noticePlate_ = &notice;
}

void BackendOverlay::Update(World& world, double now, const FrameStats::Summary& frames, std::uint64_t triangles) {
    const bool noticeShown = now < noticeUntil_;
    // While nothing has been asked for, no objects are made at all. Once built they stay, and are
    // only switched off.
    if (!root_) {
        if (!statsShown_ && !noticeShown) return;
        Build(world);
    }
    // The text is a child of its plate, so switching the plate off hides both, and the line is
    // formatted only while it can be seen.
    statsPlate_->SetActive(statsShown_);
    if (statsShown_) statsText_->text = StatsLine(frames, triangles);
    noticePlate_->SetActive(noticeShown);
    if (noticeShown) noticeText_->text = notice_;
}

}  // namespace engine
