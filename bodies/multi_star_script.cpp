/*
 * Grows a body of several stars from one running grade. ApplySavedGrade turns a saved grade into a
 * stage and a piece count; AddPieces then raises the grade, swelling the glow, flying pieces in or
 * moving to the next stage. Pieces are numbered across the whole layer, and PieceAt finds each one
 * in its star's container. Subclasses swap the models at each stage change.
 */
#include "bodies/multi_star_script.h"

#include <algorithm>

#include "assets/body_model_path.h"
#include "bodies/normal_planet.h"
#include "core/game_data.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

using engine::Transform;
using engine::vec3;

namespace {

// The glow swells more gently than a single star's, and shrinks to this when the layers start.
float GlowScale(int glowGrade) { return 4.0f * (1.0f + 0.15f * static_cast<float>(glowGrade)); }
// At grade 30 GlowScale gives 22, so leaving the glow stage cuts it by more than half.
constexpr float kGlowScaleOnLeaving = 10.0f;

}  // namespace

std::string MultiStarScript::SeparatePath(int star, int layer) const {
    return assets::SeparatedModelPath(galaxy_, Stems().at(static_cast<size_t>(star)), layer);
}

std::string MultiStarScript::WholePath(int star, int layer) const {
    return assets::WholeModelPath(galaxy_, Stems().at(static_cast<size_t>(star)), layer);
}

void MultiStarScript::TakePieceTable() {
    const auto table = GameData::GetPlanetPieces(planetIndex);
    pieces.assign(table.begin(), table.end());
}

void MultiStarScript::ApplySavedGrade(int _grade) {
    isDataLoaded = true;
    TakePieceTable();
    grade = _grade;
    // Seeded with the present values, because the walk leaves them alone for a grade past the
    // table's end.
    SavedStage state{stage, curPieceCount};
    WalkPieceTable(pieces, _grade, maxStage, state);
    stage = state.stage;
    curPieceCount = state.curPieceCount;
    SetGlowsActive(stage < 2);
}

void MultiStarScript::SetGlowsActive(bool active) {
    for (const auto& glow : glowParticles) {
        if (glow) glow->gameObject().SetActive(active);
    }
}

void MultiStarScript::DestroyGlows() {
    for (const auto& glow : glowParticles) {
        if (!glow) continue;
        glow->gameObject().SetActive(false);
        world().Destroy(&glow->gameObject());
    }
}

void MultiStarScript::ShowFire() {
    if (outFireEffect) outFireEffect->gameObject().SetActive(true);
}

engine::GameObject* MultiStarScript::PlaceModel(const engine::Prefab& prefab, int star) {
    engine::GameObject* root = world().Instantiate(prefab, &transform());
    if (!root) return nullptr;
    root->transform().SetLocalPosition(PlacementOf(star));
    root->transform().SetLocalRotation(engine::kIdentity);
    root->SetActive(true);
    return root;
}

// With three stars, piece 7 is child 2 of star 1. Null when the container is absent or too short;
// callers skip such pieces.
Transform* MultiStarScript::PieceAt(int n) const {
    const size_t star = static_cast<size_t>(n % starCount());
    if (star >= planetSeparates.size() || !planetSeparates[star]) return nullptr;
    const int child = n / starCount();
    return child < planetSeparates[star]->childCount() ? planetSeparates[star]->GetChild(child) : nullptr;
}

int MultiStarScript::LayerPieceCount() const {
    int count = 0;
    for (const auto& container : planetSeparates) count += container ? container->childCount() : 0;
    return count;
}

// The target is read before the piece moves to its start. Flying a piece again in mid-flight would
// make its passing position its resting place.
void MultiStarScript::FlyIn(Transform& piece) {
    const bool parked = ParksPieces();
    const vec3 target = parked ? piece.localPosition() - vec3(kPieceParkingOffset) : piece.localPosition();
    const vec3 start = RandomUnitVector() * static_cast<float>(radius);
    // Parked pieces start about the body in the world; resting ones about their star, locally.
    if (parked) piece.SetPosition(transform().position() + start);
    else piece.SetLocalPosition(start);
    piece.gameObject().SetActive(true);
    engine::TweenLocalMove(piece, target, 0.6f);
}

void MultiStarScript::FlyRange(int from, int to) {
    for (int n = std::max(from, 0); n < to; ++n) {
        if (Transform* piece = PieceAt(n)) FlyIn(*piece);
    }
}

// Parked pieces are shifted from where they stand, so a second pass over the same containers would
// move them by the offset twice.
void MultiStarScript::ShowSavedPieces() {
    for (int n = 0; n < curPieceCount; ++n) {
        Transform* piece = PieceAt(n);
        if (!piece) continue;
        piece->gameObject().SetActive(true);
        if (ParksPieces()) piece->SetLocalPosition(piece->localPosition() - vec3(kPieceParkingOffset));
    }
}

// alreadyAdd marks the rest of a purchase that grade already includes; both recursive calls pass
// true, or it would count twice.
void MultiStarScript::AddPieces(int num, bool alreadyAdd) {
    if (!alreadyAdd) grade += num;
    if (stage == 0) {
        const int glowGrades = pieces.empty() ? 10 : pieces[0];
        // A glow exactly full stays in stage 0, while a layer gives way on its last piece: with 30
        // glow grades, stage 1 starts at 31.
        if (grade <= glowGrades) {
            for (const auto& glow : glowParticles) {
                if (glow) glow->SetLocalScale(vec3(GlowScale(grade)));
            }
            return;
        }
        stage = 1;
        for (const auto& glow : glowParticles) {
            if (glow) glow->SetLocalScale(vec3(kGlowScaleOnLeaving));
        }
        SwapModels();
        AddPieces(grade - glowGrades, true);
        return;
    }
    if (stage >= maxStage) {
        FinishLevel(gameObject().name(), planetIndex);
        return;
    }
    const int sum = GradesThroughStage(pieces, stage);
    if (grade < sum) {
        FlyRange(curPieceCount, curPieceCount + num);
        curPieceCount += num;
        OnPiecesAdded();
        return;
    }
    ++stage;
    // The old layer's remaining pieces must set off before SwapModels, since PieceAt looks in the
    // current containers. With no containers loaded the range is empty.
    FlyRange(curPieceCount, LayerPieceCount());
    SwapModels();
    curPieceCount = 0;
    if (grade == sum && stage == maxStage) {
        FinishLevel(gameObject().name(), planetIndex);
        return;
    }
    // The layer is reported before the rest of the purchase builds on: a purchase that fills
    // more layers reports each in turn, none read from a stage the rest has moved on.
    DoneLayer(stage, maxStage, true);
    // Say the glow takes 30 grades and layer 1 takes 2358: buying 20 at grade 2380 flies the last
    // 8 pieces and passes 12 on. An exact fill passes 0.
    AddPieces(grade - sum, true);
}
