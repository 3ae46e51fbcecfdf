#pragma once
// An ordinary planet. Grades 1 to 10 are a glow that swells; from grade 11 the planet is built
// from layers of pieces that fly in one per grade; a full layer is replaced by one merged
// (whole) model of everything built so far. Models load asynchronously, one layer ahead.
#include <map>
#include <string>
#include <vector>

#include "assets/body_model_path.h"
#include "bodies/base_planet_script.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"

class VfxHelper;

class NormalPlanet : public BasePlanetScript {
public:
    engine::Ref<engine::Transform> planetSeparate;  // piece container of the layer being built
    engine::Ref<engine::Transform> planetWhole;     // whole model shown, or none
    engine::Ref<engine::Transform> glowParticle;    // glow of stages 0 and 1
    std::vector<float> upgradeFXRadius;             // layer-completion effect size per layer
    int grade = 0;
    int stage = 0;
    int curPieceCount = 0;
    std::vector<int> pieces;
    bool isDataLoaded = false;
    int radius = 200;
    int maxStage = 4;
    int planetIndex = 0;
    int gIndex = 1;
    std::map<int, bool> preloadDict;
    std::map<int, engine::Ref<engine::Transform>> preloadGos;
    engine::Ref<VfxHelper> vfxHelper;

    void AddPieces(int num, bool alreadyAdd) override;
    void InitData(int _grade, const std::string& _name) override;
    // The model unit whose paths the body of (galaxy, index) loads.
    static assets::BodyPart ModelBodyOf(int galaxy, int index);

protected:
    void Start() override;

    // What the glow and the completion look like; the stars differ from planets only here.
    virtual float GlowScale(int glowGrade) const { return 2.0f * (1.0f + 0.3f * static_cast<float>(glowGrade)); }
    virtual float GlowScaleOnLeaving() const { return 8.0f; }
    virtual bool PlaysLayerEffect() const { return gIndex == 1; }
    // Called when the whole model of a layer is in place (the single star shows its flame).
    virtual void OnWholeModelPlaced(bool /*complete*/) {}
    // Called when the swap to the last stage has requested its whole model.
    virtual void OnCompleteSwapRequested() {}

private:
    // Where the models of a layer are: the model catalogue's paths of this body.
    std::string SeparatePath(int layer) const;
    std::string ContainerName(int layer) const;
    std::string WholePath(int layer) const;
    void TakePieceTable();
    void SetGlowActive(bool active);
    void PreloadPlanet(int layer);
    void SwapPlanet();
    void UseArrivedContainer(int layer);
    void FlyIn(engine::Transform& piece);
    void FlyRange(int from, int to);
    void ShowSavedPieces();

    engine::Routine LoadSeparateModel(int layer, std::function<void()> callback);
    engine::Routine LoadWholeModel(int layer, std::function<void()> callback);
};

// Moves every child of a piece container this far on each axis, out of sight until added.
inline constexpr float kPieceParkingOffset = 15000.0f;
