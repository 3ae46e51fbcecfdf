#pragma once
// The simulated player's hands on the real game: frames at the run's fixed step, taps on the
// sky and clicks on buttons through the input system, as a finger would (a hidden, covered or
// disabled button does not fire). After every frame the run's observer looks at the game.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

#include "engine/input/input.h"
#include "engine/scene/math.h"

namespace engine {
class Application;
class Button;
class GameObject;
class World;
}  // namespace engine

class PlayerHands {
public:
    PlayerHands(engine::Application& app, double frameSeconds, std::function<void()> afterFrame)
        : app_(app), frameSeconds_(frameSeconds), afterFrame_(std::move(afterFrame)) {}

    void Frame();
    // A tap on the sky in the middle of the view: two frames, down and up.
    void Tap();
    // A click on the button at `path` when it is shown and enabled; false (and no frame) otherwise.
    bool Click(std::string_view path);
    bool Click(engine::Button& button);
    // A key pressed for one frame and let go.
    void Press(engine::Key key);
    // The shown object at `path`, or null. Objects are looked up once and kept while they live
    // (one not there is looked for again once the scene's tree changes), except the planet
    // list's rows, which the list reuses for other bodies.
    engine::GameObject* Shown(std::string_view path);
    double frameSeconds() const { return frameSeconds_; }
    engine::World& world() const;

private:
    void Touch(engine::vec2 point);

    engine::Application& app_;
    double frameSeconds_;
    std::function<void()> afterFrame_;
    struct Found {
        engine::Ref<engine::GameObject> object;
        std::uint64_t version = ~std::uint64_t{0};  // the tree's version when it was looked for
    };
    std::map<std::string, Found, std::less<>> found_;
};
