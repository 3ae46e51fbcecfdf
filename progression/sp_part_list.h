#pragma once
// The rows of the single planet's four parts, under the purchase sizes: each part's name, its
// grade out of its maximum, and a button that buys the chosen number of grades at the price it
// shows (lit only when the balance pays for it; "Max" once the part is complete).
#include <array>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class SPDataManager;

class SPPartList : public engine::Component {
public:
    static constexpr int RowCount = 4;

    struct Row {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Text> gradeText;
        engine::Ref<engine::Text> priceText;
        engine::Ref<engine::Button> buyBtn;
    };
    std::array<Row, RowCount> rows;

    void Refresh(SPDataManager& production);
    void ClickBuyBtn(int index);

    // The list with its rows inside `panel`, rows from `top` down.
    static SPPartList& Build(engine::GameObject& panel, float top);

private:
    engine::Ref<SPDataManager> production_;
};
