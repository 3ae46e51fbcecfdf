/*
 * Finds assets by path and shares them through a cache. A plain Load makes a missing asset on the
 * spot; LoadAsync queues it, StartWaiting gives queued loads to a limited number of loader
 * threads, and PollAsync, which must be called regularly, caches the results and completes the
 * requests. Loader threads run only Make, which reads the templates and factories without a lock,
 * so registering belongs before background loads start. The cache and the queue are left to the
 * calling thread.
 */
#include "engine/resources/resources.h"

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

// A loader thread runs below the frame's threads (the main one and the software renderer's),
// so a load seldom lengthens a frame on a busy machine; where the system refuses, it runs as is.
void YieldToTheFrame() {
#ifdef __linux__
    constexpr int kLower = 10;
    constexpr int kLowest = 19;
    // On Linux a thread id given to setpriority changes that thread alone. A higher number means a
    // lower priority: 0 becomes 10, while 15 stops at 19.
    const auto thread = static_cast<id_t>(gettid());
    setpriority(PRIO_PROCESS, thread, std::min(getpriority(PRIO_PROCESS, thread) + kLower, kLowest));
#endif
}

}  // namespace

std::filesystem::path DefaultDataDirectory() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("ORRERY_DATA_DIR"); env && *env) return env;
#ifdef __EMSCRIPTEN__
    return "/data";  // where the page preloads data/
#endif
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "data";
    // Installed, the binary's folder is bin/ beside share/; the build tree has the same
    // layout at its root, a folder or two above its test and benchmark programs.
    constexpr int kBuildTreeDepth = 3;
    const std::filesystem::path installed = program.parent_path().parent_path() / kDataInShare;
    std::filesystem::path folder = installed;
    for (int depth = 0; depth < kBuildTreeDepth && !std::filesystem::is_directory(folder, error); ++depth) {
        // The three steps up depend on how many folders kDataInShare names: with two, each pass
        // moves the search one folder higher. The last candidate is tested only by the return
        // below, which falls back to the installed place when none exists.
        folder = folder.parent_path().parent_path().parent_path() / kDataInShare;
    }
    return std::filesystem::is_directory(folder, error) ? folder : installed;
}

Resources::Resources() : dataDirectory_(DefaultDataDirectory()) {}

void Resources::RegisterTemplate(std::string path, Template build) {
    templates_[std::move(path)] = std::make_shared<Prefab>(std::move(build));
}

std::shared_ptr<Prefab> Resources::FindTemplate(std::string_view path) {
    if (auto it = templates_.find(path); it != templates_.end()) return it->second;
    // Without a generator for the path there is no point in Load, which would go on to read files
    // and warn about a miss.
    if (!FindFactory(path)) return nullptr;
    return std::dynamic_pointer_cast<Prefab>(Load(path));
}

void Resources::RegisterFactory(std::string prefix, Factory factory) {
    factories_.emplace_back(std::move(prefix), std::move(factory));
}

const Resources::Factory* Resources::FindFactory(std::string_view path) const {
    // The longest matching prefix wins, so a specific generator can sit under a general one.
    const Factory* best = nullptr;
    size_t bestLength = 0;
    for (const auto& [prefix, factory] : factories_) {
        // For "planet/gas/1", the prefix "planet/gas/" beats "planet/". Because of the >=, the
        // later of two equal prefixes wins.
        if (path.substr(0, prefix.size()) == prefix && prefix.size() >= bestLength) {
            best = &factory;
            bestLength = prefix.size();
        }
    }
    return best;
}

std::shared_ptr<Asset> Resources::ReadText(std::string_view path) const {
    // Resource paths are relative names inside data/: nothing may climb out of it.
    const std::filesystem::path relative(path);
    if (relative.is_absolute()) return nullptr;
    for (const auto& part : relative) {
        if (part == "..") return nullptr;
    }
    // The extension is appended, not replaced: "ships/list" tries "ships/list.json", then
    // "ships/list.txt", then the bare name, and the first regular file wins.
    for (const char* extension : {".json", ".txt", ""}) {
        std::filesystem::path file = dataDirectory_ / relative;
        file += extension;
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) continue;
        std::ifstream stream(file, std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        return std::make_shared<TextAsset>(text.str());
    }
    return nullptr;
}

std::shared_ptr<Asset> Resources::Make(std::string_view path) const {
    if (auto it = templates_.find(path); it != templates_.end()) return it->second;
    if (const Factory* factory = FindFactory(path)) {
        try {
            // A factory that returns null lets the search go on to the text files; one that throws
            // a standard exception ends it with null.
            if (auto asset = (*factory)(path)) return asset;
        } catch (const std::exception& error) {
            Log::Error("resource " + std::string(path) + " failed: " + error.what());
            return nullptr;
        }
    }
    return ReadText(path);
}

std::shared_ptr<Asset> Resources::Load(std::string_view path) {
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    auto asset = Make(path);
    // Misses are not cached, so a later call searches again and finds a file added meanwhile.
    if (!asset) {
        Log::Warning("Resources: nothing at " + std::string(path));
        return nullptr;
    }
    cache_.emplace(std::string(path), asset);
    return asset;
}

std::shared_ptr<TextAsset> Resources::LoadText(std::string_view path) { return Load<TextAsset>(path); }

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path) {
    auto request = std::make_shared<ResourceRequest>();
    // The request is never done on return, even for a cached asset: PollAsync completes it.
    loads_.push_back({std::string(path), request, {}});
    // What is made already needs no loader, so it never waits for one.
    if (!backgroundLoading_ || cache_.find(path) != cache_.end()) {
        Start(loads_.back());
    } else {
        StartWaiting();
    }
    return request;
}

void Resources::Preload(std::string_view path) {
    if (backgroundLoading_ && cache_.find(path) == cache_.end()) LoadAsync(path);
}

void Resources::Start(AsyncLoad& load) {
    // The path may have been cached while this load waited its turn.
    if (auto it = cache_.find(load.path); it != cache_.end()) {
        std::promise<std::shared_ptr<Asset>> ready;
        ready.set_value(it->second);
        load.result = ready.get_future();
        return;
    }
    // The name is copied because the queue's entries can move or go while a loader runs.
    auto make = [this, name = load.path] { return Make(name); };
    if (backgroundLoading_) {
        try {
            // The priority is lowered only here, on the loader's own thread; the deferred path
            // below runs on the thread that polls. This lambda copies make, so it is still whole
            // for that fallback.
            load.result = std::async(std::launch::async, [make] {
                YieldToTheFrame();
                return make();
            });
            return;
        } catch (const std::system_error& error) {
            Log::Warning("Resources: no loader thread for " + load.path + " (" + error.what() + "): made at the next frame");
        }
    }
    load.result = std::async(std::launch::deferred, std::move(make));
}

void Resources::StartWaiting() {
    if (held_) return;
    size_t running = 0;
    for (auto& load : loads_) {
        // An entry without a valid future has not been started. A finished load that still awaits
        // collection no longer counts as running, so its slot can be filled at once.
        if (load.result.valid()) {
            if (load.result.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) ++running;
        } else if (running < kLoaderThreads) {
            Start(load);
            ++running;
        }
    }
}

void Resources::HoldBackgroundLoads(bool hold) {
    // Holding stops new starts only: loads already running go on and are still collected.
    // Releasing starts the waiting ones straight away.
    held_ = hold;
    StartWaiting();
}

void Resources::PollAsync() {
    StartWaiting();
    for (auto& load : loads_) {
        if (!load.result.valid()) continue;  // waiting for a loader
        // A deferred load reports deferred rather than timeout, so it passes this test and get()
        // makes the asset right here, on the polling thread.
        if (load.result.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) continue;
        auto asset = load.result.get();
        if (asset) {
            cache_.emplace(load.path, asset);
        } else {
            Log::Warning("Resources: nothing at " + load.path);
        }
        load.request->asset = std::move(asset);
        // A failed load is done too, with a null asset, so callers must check both.
        load.request->isDone = true;
        load.request.reset();
    }
    // Finished entries have to go before StartWaiting runs again: get() left their futures
    // invalid, and they would look like loads not yet started.
    std::erase_if(loads_, [](const AsyncLoad& load) { return !load.request; });
    StartWaiting();
}

void Resources::UnloadUnusedAssets() {
    // A count of one means the cache is the sole owner. Registered templates stay, as templates_
    // holds them too, while a preloaded asset that nobody has taken yet is dropped.
    std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
