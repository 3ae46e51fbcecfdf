/*
 * Writes straight to the standard error descriptor while a QuietStderr is alive, and checks that
 * the text comes out in the log at debug level, after the program's own line.
 */
#include "engine/platform/sdl/quiet_stderr.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(QuietStderrTest, LibraryNoiseGoesToTheDebugLogAndOurLinesStayInOrder) {
    LogCapture capture;
    Log::SetMinimumLevel(LogLevel::Debug);
    {
        QuietStderr quiet;
        const char* noise = "error: XDG_RUNTIME_DIR is invalid or not set in the environment.\n";
        ASSERT_EQ(write(STDERR_FILENO, noise, std::strlen(noise)), static_cast<ssize_t>(std::strlen(noise)));
        Log::Info("no sound device, running silent");
        EXPECT_TRUE(capture.lines().empty());  // nothing reaches anyone before the span ends
    }
    // Raised again only once the span has ended, because the held-back noise is logged at that
    // moment and at Debug level.
    Log::SetMinimumLevel(LogLevel::Info);
    ASSERT_EQ(capture.lines().size(), 2u);
    // The noise was written first but is logged second.
    EXPECT_EQ(capture.lines()[0].level, LogLevel::Info);
    EXPECT_EQ(capture.lines()[0].text, "no sound device, running silent");
    EXPECT_EQ(capture.lines()[1].level, LogLevel::Debug);
    EXPECT_NE(capture.lines()[1].text.find("XDG_RUNTIME_DIR is invalid"), std::string::npos);
}

}  // namespace
}  // namespace engine
