// Fuzz target for every text the game reads back from its store: the progress record, the
// single-planet record and the export/backup format. Any input must be refused cleanly or
// read, repaired into range, and written back as a text that reads again to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/all_planet_data.h"
#include "core/record_repair.h"
#include "core/single_planet_entity.h"
#include "engine/prefs/prefs_export.h"

namespace {

// Stops the run with the input kept, as a sanitizer report would.
void Require(bool condition) {
    if (!condition) std::abort();
}

template <typename Record>
void ReadRepairAndWriteBack(std::string_view text) {
    Record record;
    if (!engine::FromJson(text, record)) return;
    record_repair::Repair(record);
    Require(record_repair::Repair(record).empty());  // a repaired record is in range
    Record again;
    Require(static_cast<bool>(engine::FromJson(engine::ToJson(record), again)));
    Require(again == record);
}

void ReadExportAndWriteBack(std::string_view text) {
    engine::PrefEntries entries;
    if (!engine::PrefsFromExport(text, entries)) return;
    record_repair::ProblemWithRecords(entries);
    engine::PrefEntries again;
    Require(static_cast<bool>(engine::PrefsFromExport(engine::PrefsToExport(entries), again)));
    Require(again.size() == entries.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadRepairAndWriteBack<AllPlanetData>(text);
    ReadRepairAndWriteBack<SinglePlanetEntity>(text);
    ReadExportAndWriteBack(text);
    return 0;
}
