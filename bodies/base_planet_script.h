#pragma once
// Base of every buildable body (planets and stars). The body does not own its grade: the
// record does; the scene assembly hands it the saved grade once (InitData, before Start) and
// every bought increase after (AddPieces).
#include <string>
#include <vector>

#include "bodies/body_reports.h"
#include "core/port.h"
#include "engine/scene/component.h"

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

private:
    // Every listener of the scene when the body woke.
    std::vector<Port<BodyReports>> reports_;
};
