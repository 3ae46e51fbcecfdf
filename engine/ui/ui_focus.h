#pragma once
// Keyboard and controller focus over the buttons of the top window, for every screen alike:
// a button takes part when a tap on it would press it now (interactable, shown, and the first
// thing a hit test finds there, so a pop-up's backdrop hides the screen beneath), or, inside
// a scroll view, when the view itself is reachable (its rows out of sight included).
// Tab and Shift+Tab go through them in reading order, the arrows to the nearest one that way
// (along a scroll view first, which scrolls the row into view), Enter presses. The ring shows
// from the first of those keys until the next touch; the focus starts, and starts again when
// its button goes or is covered, on the button with the highest `focusRank`, the largest of
// those. The ring is a root canvas of its own ("FocusRing") drawn above every other.
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/math.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Button;
class GameObject;
class Image;
class ScrollRect;
class World;

class UiFocus {
public:
    static constexpr const char* kRingName = "FocusRing";
    // Reference pixels the ring stands off its control (its glow and stroke lie in this margin).
    static constexpr float kRingMargin = 18.0f;

    explicit UiFocus(World& world) : world_(world) {}

    // Called each frame after the UI's touches.
    void ProcessInput();
    Button* focused() const { return focused_.get(); }
    bool ringShown() const { return shown_; }
    // Where the ring is drawn now (screen pixels), on its way to the focused control.
    UiRect ringRect() const { return ringRect_; }
    // The buttons that may take the focus now, in reading order.
    std::vector<Button*> Candidates() const;
    // Moves the focus one step as an arrow key would ({0, -1}: down).
    void MoveFocus(vec2 direction);
    // The next (or, back, previous) in reading order, round the end.
    void Cycle(bool back);

private:
    bool Reachable(const Button& button) const;
    void Step(vec2 direction, std::optional<vec2> outsideOrigin);
    Button* FirstChoice(const std::vector<Button*>& candidates) const;
    void Focus(Button* button);
    void ScrollIntoView(Button& button);
    // Scrolls a row's length that way when more of the list lies there, and moves again next
    // frame; false at the list's end.
    bool ScrollTowardsUnmadeRows(ScrollRect& scroll, const Button& from, vec2 direction);
    void PlaceRing();
    Image* Ring();

    World& world_;
    Ref<Button> focused_;
    bool shown_ = false;
    UiRect ringRect_;
    Ref<GameObject> ringRoot_;
    Ref<Image> ring_;
    // A move waiting for the rows a scroll makes, and where the focused row stood before it.
    struct PendingMove {
        vec2 direction;
        vec2 from;
    };
    std::optional<PendingMove> pendingMove_;
};

}  // namespace engine
