/*
 * Expands the piece tables into a map from model path to plan, layer and kind, so that a lookup
 * needs no parsing of the path. The constructor makes one plan per star or planet with layers, Add
 * enters it under two paths per layer, and Make builds a new prefab on each call, keeping none.
 */
#include "assets/body_model_catalog.h"

#include <algorithm>
#include <set>

#include "core/game_data.h"

namespace assets {
BodyModelCatalog::BodyModelCatalog(const PieceTableLookup& lookup) {
    for (int galaxy = 1; galaxy <= GameData::GalaxyCount; ++galaxy) {
        for (int index = 0; index < GameData::BodyCountOf(galaxy); ++index) {
            const std::vector<int> table = lookup(galaxy, index);
            if (table.size() < 2) continue;
            const int parts = PartCountOf(galaxy, index);
            for (int part = 0; part < parts; ++part) {
                auto plan = std::make_shared<BodyModelPlan>();
                plan->body = BodyPart{galaxy, index, part, parts};
                if (LayerStem(plan->body).empty()) continue;
                // Slot k - 1 holds layer k, since entry 0 of the table is no layer.
                for (size_t k = 1; k < table.size(); ++k) plan->pieces.push_back(PiecesOfPart(table[k], part, parts));
                Add(plan);
            }
        }
    }
}

void BodyModelCatalog::Add(const std::shared_ptr<const BodyModelPlan>& plan) {
    for (int layer = 1; layer <= plan->layerCount(); ++layer) {
        // The entries of a body share one plan; emplace keeps the first entry if a path comes
        // twice.
        entries_.emplace(SeparatedModelPath(plan->body, layer), Entry{plan, layer, Kind::Separated});
        entries_.emplace(WholeModelPath(plan->body, layer), Entry{plan, layer, Kind::Whole});
    }
}

std::shared_ptr<engine::Prefab> BodyModelCatalog::Make(std::string_view path) const {
    const auto it = entries_.find(path);
    if (it == entries_.end()) return nullptr;
    const Entry& entry = it->second;
    if (entry.kind == Kind::Separated) return MakeSeparatedModel(*entry.plan, entry.layer);
    return MakeWholeModel(*entry.plan, entry.layer);
}

std::vector<int> BodyModelCatalog::galaxies() const {
    std::set<int> found;
    for (const auto& [path, entry] : entries_) found.insert(entry.plan->body.galaxy);
    return {found.begin(), found.end()};
}

}  // namespace assets
