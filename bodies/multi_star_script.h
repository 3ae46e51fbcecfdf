#pragma once
// What the double and the triple star share: several stars built together as one body. Piece n
// of a layer goes to star n mod count, as child n / count of its container; every star has its
// own glow, separated and whole models, placed at its own spot about the body's centre. The
// glow stage lasts the table's first entry (20 or 30 grades); a finished pair or trio flames.
#include <string>
#include <vector>

#include "bodies/base_planet_script.h"
#include "engine/core/ref.h"
#include "engine/scene/math.h"

class MultiStarScript : public BasePlanetScript {
public:
    std::vector<engine::Ref<engine::Transform>> planetSeparates;  // per star: container of the layer being built
    std::vector<engine::Ref<engine::Transform>> planetWholes;     // per star: whole model shown, or none
    std::vector<engine::Ref<engine::Transform>> glowParticles;    // per star
    engine::Ref<engine::Transform> outFireEffect;
    int grade = 0;
    int stage = 0;
    int curPieceCount = 0;
    std::vector<int> pieces;
    bool isDataLoaded = false;
    int radius = 200;
    int maxStage = 4;
    int planetIndex = 0;

    void AddPieces(int num, bool alreadyAdd) override;

    int starCount() const { return static_cast<int>(placements_.size()); }
    // Where star `star` sits in the body.
    engine::vec3 PlacementOf(int star) const { return placements_.at(static_cast<size_t>(star)); }
    // The models star `star` loads for a layer.
    std::string SeparatePath(int star, int layer) const;
    std::string WholePath(int star, int layer) const;

protected:
    MultiStarScript(int galaxy, std::vector<engine::vec3> placements) : galaxy_(galaxy), placements_(std::move(placements)) {}

    // Stems of the stars' paths, A first; paths are those of this star's own galaxy.
    virtual std::vector<std::string> Stems() const = 0;
    // Called right after the stage advanced.
    virtual void SwapModels() = 0;
    // Called after pieces of the current layer flew in (the double star preloads then).
    virtual void OnPiecesAdded() {}
    // Whether idle pieces wait parked far away (else hidden at their places).
    virtual bool ParksPieces() const = 0;


    void TakePieceTable();
    void ApplySavedGrade(int _grade);
    void SetGlowsActive(bool active);
    void DestroyGlows();
    void ShowFire();
    // Places a model's root under the body at star `star`'s spot, unturned, shown.
    engine::GameObject* PlaceModel(const engine::Prefab& prefab, int star);
    // Pieces [from, to) of the layer by the dealing rule, flying in; owed ones wait for their model.
    void FlyRange(int from, int to);
    // Pieces [0, curPieceCount) shown at rest without a flight, after a reload.
    void ShowSavedPieces();
    int LayerPieceCount() const;

private:
    engine::Transform* PieceAt(int n) const;
    void FlyIn(engine::Transform& piece);

    int galaxy_;
    std::vector<engine::vec3> placements_;
};
