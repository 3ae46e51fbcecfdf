#pragma once
// Every body model path of the galaxies, made once from the piece tables: which body, which
// layer, separated or whole. Read-only once built, so loader threads may share it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/body_models.h"

namespace assets {

// The piece table of the body at (galaxy, index): entry 0 the glow-stage grades, entry k the
// pieces of layer k. A body without layers has a table of one entry (or none).
using PieceTableLookup = std::function<std::vector<int>(int galaxy, int index)>;

class BodyModelCatalog {
public:
    // Asks `lookup` for every body now, so it is never called from a loader thread.
    explicit BodyModelCatalog(const PieceTableLookup& lookup);

    // The prefab at a path, or null for a path that names no model.
    std::shared_ptr<engine::Prefab> Make(std::string_view path) const;
    // Whether a path names a model, without making it.
    bool Contains(std::string_view path) const { return entries_.find(path) != entries_.end(); }
    // Galaxies that have at least one model.
    std::vector<int> galaxies() const;

private:
    enum class Kind { Separated, Whole };
    struct Entry {
        std::shared_ptr<const BodyModelPlan> plan;
        int layer;
        Kind kind;
    };
    void Add(const std::shared_ptr<const BodyModelPlan>& plan);

    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace assets
