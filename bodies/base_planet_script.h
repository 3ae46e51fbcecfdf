#pragma once
// Base of every buildable body (planets and stars). The body does not own its grade: the
// record does; the scene assembly hands it the saved grade once (InitData, before Start) and
// every bought increase after (AddPieces).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bodies/body_reports.h"
#include "core/port.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {
class Transform;
}

class BasePlanetScript : public engine::Component {
public:
    // Set while the body waits for a model it needs at once; purchases are refused meanwhile.
    bool isWaitingLoad = false;
    engine::Transform* mTrans = nullptr;

    virtual void AddPieces(int num, bool alreadyAdd) = 0;
    virtual void InitData(int _grade, const std::string& _name) = 0;

    // The body is complete: analytics, badge, achievement progress, the camera's sequence.
    void FinishLevel(const std::string& name, int planetIndex);
    // A middle layer is complete (not the first, not the last): badge, progress, camera step.
    void DoneLayer(int curLayer, int maxLayer, bool showAds);

protected:
    void Awake() override;

    // Where a saved grade falls in a piece table: the stage, and the pieces of it shown (none in
    // the glow stage). A layer exactly full stays that layer; past the end nothing changes.
    struct SavedStage {
        int stage = 0;
        int curPieceCount = 0;
    };
    static void WalkPieceTable(const std::vector<int>& pieces, int grade, int maxStage, SavedStage& state);
    // The grades that fill every layer up to and including `stage`.
    static int GradesThroughStage(const std::vector<int>& pieces, int stage);
    // Uniform over the unit sphere: where a piece starts its flight, times the body's radius.
    static engine::vec3 RandomUnitVector();
    // Hides a model now and destroys it 2 s later; a container goes with its model's root.
    void RetireModel(const engine::Ref<engine::Transform>& model, bool isContainer);
    // One frame after a model is placed, the resources it no longer needs are released.
    engine::Routine ReleaseUnusedNextFrame();
    // Calls doneAction once the requested layer has arrived; ends at once if never requested.
    engine::Routine WaitingLoadModel(const std::map<int, bool>& requested, int layer, std::function<void()> doneAction);
    // Asks for a layer's models once (below `maxStage`); purchases wait while the first layer
    // is on its way. `load` starts the loading routine and calls its argument when it is done.
    using LayerLoader = std::function<engine::Routine(int layer, std::function<void()> done)>;
    void RequestLayer(std::map<int, bool>& requested, int layer, int maxStage, const LayerLoader& load);

private:
    // Every listener of the scene when the body woke.
    std::vector<Port<BodyReports>> reports_;
};
