#pragma once
// The conversion dialog: diamonds into atoms, each diamond worth 10 seconds of production (1000
// atoms before any record is stored), chosen in steps with plus and minus. The atoms are added
// first, saturating at the balance limit, and only then are the diamonds taken; a conversion
// that would add nothing takes nothing.
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class GameObject;
class Text;
class World;
}  // namespace engine
class MainCanvasController;

class ConversionView : public engine::Component {
public:
    static constexpr const char* TemplatePath = "Views/Main/ConversionView";
    static constexpr int MaxDiamonds = 1000;
    static constexpr int SecondsPerDiamond = 10;
    static constexpr int AtomsPerDiamondWithoutRecord = 1000;

    engine::Ref<engine::GameObject> panelView;
    engine::Ref<engine::Text> diamondText;
    engine::Ref<engine::Text> atomText;
    int diamondNumber = 0;
    int allDiamondNumber = 0;
    int everyTransNumber = 10;
    engine::Ref<engine::Button> plusBtn;
    engine::Ref<engine::Button> minusBtn;
    engine::Ref<engine::Button> ConversionBtn;
    engine::Ref<MainCanvasController> mainCanvasController;
    engine::Ref<engine::Text> titleText;

    void PlusBtnClick();
    void MinusBtnClick();
    void ConversionBtnClick();
    void CloseBtnClick();
    // The atoms `diamondCount` diamonds buy, from the stored record, within the balance limit.
    static int GetEqualAtomNum(int diamondCount);

    static engine::GameObject& Build(engine::World& world);

protected:
    void Start() override;

private:
    void Redraw(int n);
};
