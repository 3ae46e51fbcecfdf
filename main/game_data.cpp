#include "main/game_data.h"

#include <fmt/format.h>

#include <system_error>

#include "app/my_language_helper.h"

std::string MissingGameData(const std::filesystem::path& folder) {
    // Every start reads the default language's table before it shows anything.
    const std::filesystem::path table = std::filesystem::path(MyLanguageHelper::TableFolder) /
                                        (std::string(MyLanguageHelper::DefaultLanguage) + ".json");
    // The error_code overloads turn a path that cannot be examined into a plain false, so it ends
    // in the message, not an exception.
    std::error_code error;
    if (std::filesystem::is_regular_file(folder / table, error)) return {};
    const std::string what = std::filesystem::is_directory(folder, error) ? fmt::format("{} is missing", table.string())
                                                                          : std::string("there is no such folder");
    return fmt::format("no game data in {} ({}); ORRERY_DATA_DIR can name the folder", folder.string(), what);
}
