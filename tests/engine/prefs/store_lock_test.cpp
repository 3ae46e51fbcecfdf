/*
 * Checks that a StoreLock shuts out a second holder of the same folder, within one process and
 * across two. Success is a non-null result whose lifetime is the hold; refusal is null plus a
 * message in the error string. Both tests lock, fail to lock again, end the first hold and lock
 * once more.
 */
#include "engine/prefs/store_lock.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "tests/engine/prefs/temp_dir.h"

namespace {

using engine::StoreLock;

TEST(StoreLockTest, ASecondHolderIsRefusedWithTheFolderNamedUntilTheFirstLetsGo) {
    engine::testing::TempDir folder;
    const auto data = folder.path() / "data";
    std::string error;
    auto first = StoreLock::Acquire(data, error);
    ASSERT_NE(first, nullptr) << error;

    EXPECT_EQ(StoreLock::Acquire(data, error), nullptr);
    EXPECT_EQ(error, "the data directory " + data.string() + " is in use by another orrery");

    first.reset();
    EXPECT_NE(StoreLock::Acquire(data, error), nullptr) << error;
}

TEST(StoreLockTest, AProcessThatDiesLeavesNoStaleLock) {
    engine::testing::TempDir folder;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string error;
        auto lock = StoreLock::Acquire(folder.path(), error);
        const char mark = lock ? 'y' : 'n';
        (void)!write(ready[1], &mark, 1);
        pause();  // killed while holding it
        _exit(0);
    }
    char mark = 0;
    // Blocks until the child has tried for the lock, so the parent's own attempt cannot come
    // first.
    ASSERT_EQ(read(ready[0], &mark, 1), 1);
    ASSERT_EQ(mark, 'y');
    std::string error;
    EXPECT_EQ(StoreLock::Acquire(folder.path(), error), nullptr);
    kill(child, SIGKILL);
    // Waits for the child to be really gone; kill alone only sends the signal.
    waitpid(child, nullptr, 0);
    EXPECT_NE(StoreLock::Acquire(folder.path(), error), nullptr) << error;
    close(ready[0]);
    close(ready[1]);
}

}  // namespace
