#pragma once
// Unix time stamps, as the offline-earnings check stores them.
#include <cstdint>

class DateTools {
public:
    DateTools() = delete;

    // Time since 1970-01-01 00:00:00 UTC: whole seconds when isSeconds is 1, else milliseconds.
    static std::int64_t GetTimeStamp(int isSeconds);
};
