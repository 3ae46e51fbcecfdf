#pragma once
// Reading a JSON record from the store the one way every record is read: text that cannot be
// read is kept under the key's rotating backup and the key emptied, so the caller starts
// afresh; a readable record with values out of range is repaired (record_repair::Repair) and
// stored again, its original text kept first.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/record_repair.h"
#include "engine/core/log.h"
#include "engine/json/json_record.h"
#include "engine/prefs/player_prefs.h"

namespace stored_record {

// Keeps the unreadable text under its backup key, empties the key and says so in the log.
void SetAsideUnreadable(std::string_view key, const std::string& text, const std::string& error);
// Keeps the original text under its backup key, stores the repaired one and logs the fields
// repaired in one line; nothing when no field was.
void StoreRepaired(std::string_view key, const std::string& original, const std::string& repairedText,
                   const std::vector<std::string>& repaired);

template <typename Record>
void RepairStored(std::string_view key, const std::string& text, Record& record) {
    const auto repaired = record_repair::Repair(record);
    if (!repaired.empty()) StoreRepaired(key, text, engine::ToJson(record), repaired);
}

// The stored record, or nothing when there is none (or it could not be read and was set aside).
template <typename Record>
std::optional<Record> Read(std::string_view key) {
    const auto stored = engine::PlayerPrefs::Backend()->Get(key);
    const auto* text = stored ? std::get_if<std::string>(&*stored) : nullptr;
    if (text == nullptr) {
        // Stored as a number or as a type this build does not know: kept like unreadable text.
        if (auto other = engine::PlayerPrefs::GetText(key)) SetAsideUnreadable(key, *other, "it is not stored as text");
        return std::nullopt;
    }
    if (text->empty()) return std::nullopt;
    Record record;
    const auto result = engine::FromJson(*text, record);
    if (!result) {
        SetAsideUnreadable(key, *text, result.error());
        return std::nullopt;
    }
    RepairStored(key, *text, record);
    return record;
}

}  // namespace stored_record
