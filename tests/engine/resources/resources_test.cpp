// Async loads: at the next frame without background loading (tests and scripts), on one
// loader thread at a time with it, held over the desktop backend's first frame, and the
// preloads a coming scene asks for.
#include "engine/resources/resources.h"

#include <gtest/gtest.h>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

// A factory for "Test/<name>" that counts its calls, the most that ran at once and the order
// they started in; each call takes a few milliseconds, as a generated asset does.
struct CountingFactory {
    std::atomic<int> calls{0};
    std::atomic<int> running{0};
    std::atomic<int> mostAtOnce{0};
    std::mutex mutex;
    std::vector<std::string> started;

    explicit CountingFactory(Resources& resources) {
        resources.RegisterFactory("Test/", [this](std::string_view path) -> std::shared_ptr<Asset> {
            {
                const std::lock_guard lock(mutex);
                started.emplace_back(path);
            }
            ++calls;
            const int now = ++running;
            int most = mostAtOnce;
            while (now > most && !mostAtOnce.compare_exchange_weak(most, now)) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            --running;
            return std::make_shared<TextAsset>(std::string(path));
        });
    }
};

// Polls as frames do until every request is done (or a generous time has passed).
bool PollUntilDone(Resources& resources, const std::vector<std::shared_ptr<ResourceRequest>>& requests) {
    for (int frame = 0; frame < 5000; ++frame) {
        resources.PollAsync();
        if (std::all_of(requests.begin(), requests.end(), [](const auto& r) { return r->isDone; })) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

TEST(ResourcesTest, WithoutBackgroundLoadingALoadCompletesAtTheNextPollEvenWhenHeld) {
    Resources resources;
    CountingFactory factory(resources);
    resources.HoldBackgroundLoads(true);
    auto request = resources.LoadAsync("Test/a");
    EXPECT_FALSE(request->isDone);
    resources.PollAsync();
    ASSERT_TRUE(request->isDone);
    EXPECT_EQ(request->As<TextAsset>()->text(), "Test/a");
}

TEST(ResourcesTest, BackgroundLoadsRunOneAtATimeInTheOrderAsked) {
    Resources resources;
    CountingFactory factory(resources);
    resources.SetBackgroundLoading(true);
    std::vector<std::shared_ptr<ResourceRequest>> requests;
    const std::vector<std::string> paths{"Test/1", "Test/2", "Test/3", "Test/4", "Test/5"};
    for (const std::string& path : paths) requests.push_back(resources.LoadAsync(path));
    ASSERT_TRUE(PollUntilDone(resources, requests));
    EXPECT_EQ(factory.mostAtOnce, 1);
    EXPECT_EQ(factory.started, paths);
    for (size_t i = 0; i < paths.size(); ++i) EXPECT_EQ(requests[i]->As<TextAsset>()->text(), paths[i]);
}

TEST(ResourcesTest, HeldBackgroundLoadsStartOnlyOnceLetGo) {
    Resources resources;
    CountingFactory factory(resources);
    resources.SetBackgroundLoading(true);
    resources.HoldBackgroundLoads(true);
    auto request = resources.LoadAsync("Test/held");
    for (int frame = 0; frame < 10; ++frame) {
        resources.PollAsync();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(factory.calls, 0);
    EXPECT_FALSE(request->isDone);
    resources.HoldBackgroundLoads(false);
    ASSERT_TRUE(PollUntilDone(resources, {request}));
    EXPECT_EQ(request->As<TextAsset>()->text(), "Test/held");
}

TEST(ResourcesTest, APreloadIsMadeOnceInTheBackgroundAndOnlyThere) {
    Resources headless;
    CountingFactory onNeed(headless);
    headless.Preload("Test/icon");
    headless.PollAsync();
    EXPECT_EQ(onNeed.calls, 0);
    EXPECT_EQ(headless.cachedCount(), 0u);

    Resources desktop;
    CountingFactory ahead(desktop);
    desktop.SetBackgroundLoading(true);
    desktop.Preload("Test/icon");
    auto marker = desktop.LoadAsync("Test/after");  // done after the preload: loads run in order
    ASSERT_TRUE(PollUntilDone(desktop, {marker}));
    desktop.Preload("Test/icon");  // already made: nothing to do
    // A load of what is made already completes at the next poll, whatever else is loading.
    auto slow = desktop.LoadAsync("Test/slow");
    auto again = desktop.LoadAsync("Test/icon");
    desktop.PollAsync();
    EXPECT_TRUE(again->isDone);
    ASSERT_TRUE(PollUntilDone(desktop, {slow}));
    const auto icon = desktop.Load<TextAsset>("Test/icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->text(), "Test/icon");
    EXPECT_EQ(ahead.calls, 3);
}

#ifdef __linux__
TEST(ResourcesTest, ALoaderThreadRunsBelowTheFramesThreads) {
    Resources resources;
    std::atomic<int> loaderNice{0};
    resources.RegisterFactory("Nice/", [&loaderNice](std::string_view path) -> std::shared_ptr<Asset> {
        loaderNice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
        return std::make_shared<TextAsset>(std::string(path));
    });
    resources.SetBackgroundLoading(true);
    const int frameNice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    ASSERT_TRUE(PollUntilDone(resources, {resources.LoadAsync("Nice/loader")}));
    EXPECT_EQ(loaderNice, std::min(frameNice + 10, 19));
    EXPECT_EQ(getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())), frameNice);  // this thread keeps its own
}
#endif

// Run from the build tree, a program finds share/orrery at the tree's root, as an installed
// one finds it beside its bin/; the environment still wins.
TEST(ResourcesTest, TheDataFolderIsFoundFromTheProgramsOwnPlace) {
    const std::string named = std::getenv("ORRERY_DATA_DIR") ? std::getenv("ORRERY_DATA_DIR") : "";
    setenv("ORRERY_DATA_DIR", "/somewhere/else", 1);
    EXPECT_EQ(DefaultDataDirectory(), "/somewhere/else");
    unsetenv("ORRERY_DATA_DIR");
    const std::filesystem::path found = DefaultDataDirectory();
    if (!named.empty()) setenv("ORRERY_DATA_DIR", named.c_str(), 1);
    EXPECT_EQ(found.filename(), "orrery");
    EXPECT_EQ(found.parent_path().filename(), "share");
    EXPECT_TRUE(std::filesystem::is_regular_file(found / "Localization" / "English.json")) << found;
}

}  // namespace
}  // namespace engine
