/*
 * Opens a database with the caller's flags, or for a peek picks between a plain read-only open and
 * an immutable one, depending on whether a log lies beside the file.
 */
#include "engine/prefs/sqlite_file.h"

#include <sqlite3.h>

#include <string>

namespace engine {
namespace {

// The file as a URI: the characters a URI gives a meaning are escaped.
std::string ImmutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    // A file named "a?b%.db" becomes "a%3fb%25.db"; unescaped, the question mark would start the
    // URI's parameters.
    for (const char c : std::filesystem::absolute(file).string()) {
        switch (c) {
            case '%': uri += "%25"; break;
            case '?': uri += "%3f"; break;
            case '#': uri += "%23"; break;
            default: uri += c;
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

int OpenSqliteFile(const std::filesystem::path& file, int flags, bool peek, sqlite3** db) {
    if (!peek) return sqlite3_open_v2(file.c_str(), db, flags, nullptr);
    std::error_code ec;
    // Immutable mode ignores the log, so commits still held there would be missed.
    if (std::filesystem::exists(file.string() + "-wal", ec)) {
        return sqlite3_open_v2(file.c_str(), db, SQLITE_OPEN_READONLY, nullptr);
    }
    return sqlite3_open_v2(ImmutableUri(file).c_str(), db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
}

}  // namespace engine
