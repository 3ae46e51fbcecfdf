#include "core/stored_record.h"

namespace stored_record {

// A record that cannot be read would stop every start; its text is kept for recovery by hand.
void SetAsideUnreadable(std::string_view key, const std::string& text, const std::string& error) {
    record_repair::KeepBackup(key, text);
    engine::PlayerPrefs::SetString(key, "");
    engine::Log::Error(
        fmt::format("{}: the stored record cannot be read ({}); its text is kept under {} and a new record "
                    "starts. Text: {}",
                    key, error, record_repair::BackupKey(key, 1), text));
}

void StoreRepaired(std::string_view key, const std::string& original, const std::string& repairedText,
                   const std::vector<std::string>& repaired) {
    if (repaired.empty()) return;
    record_repair::KeepBackup(key, original);
    engine::PlayerPrefs::SetString(key, repairedText);
    engine::Log::Warning(fmt::format("{}: repaired {} (out of range); the original text is kept under {}", key,
                                     fmt::join(repaired, ", "), record_repair::BackupKey(key, 1)));
}

}  // namespace stored_record
