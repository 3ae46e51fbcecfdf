#pragma once
// Resources by path: object templates (builder functions), text assets read from the data
// folder ("JsonData/satellite_data" is data/JsonData/satellite_data.json), and generated
// assets (meshes, sprites, clips) made by a factory registered for a path prefix.
// Loaded assets are cached until UnloadUnusedAssets finds nobody holding them.
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class World;

// Base of every generated or loaded asset.
class Asset {
public:
    virtual ~Asset() = default;
};

class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text) : text_(std::move(text)) {}
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// An object template: builds a branch of scene objects. Templates registered by path are
// prefabs, and so are generated models, so both load (also asynchronously) and instantiate alike.
class Prefab : public Asset {
public:
    using Build = std::function<GameObject&(World&)>;
    explicit Prefab(Build build) : build_(std::move(build)) {}
    GameObject& Instantiate(World& world) const { return build_(world); }

private:
    Build build_;
};

// An asynchronous load. It completes on a later frame; `asset` is null for a missing path.
struct ResourceRequest {
    bool isDone = false;
    std::shared_ptr<Asset> asset;
    template <typename T>
    std::shared_ptr<T> As() const { return std::dynamic_pointer_cast<T>(asset); }
};

class Resources {
public:
    using Template = Prefab::Build;
    // Makes the asset for a full path; returns null when the path names nothing it knows.
    // Factories may run on a loader thread, so they must only build data.
    using Factory = std::function<std::shared_ptr<Asset>(std::string_view path)>;

    Resources();

    void RegisterTemplate(std::string path, Template build);
    // The template registered at the path, or else a prefab a factory makes for it.
    std::shared_ptr<Prefab> FindTemplate(std::string_view path);
    bool HasTemplate(std::string_view path) { return FindTemplate(path) != nullptr; }

    void RegisterFactory(std::string prefix, Factory factory);
    void SetDataDirectory(std::filesystem::path directory) { dataDirectory_ = std::move(directory); }
    const std::filesystem::path& dataDirectory() const { return dataDirectory_; }

    // Null (and a log line) for a missing path.
    std::shared_ptr<Asset> Load(std::string_view path);
    template <typename T>
    std::shared_ptr<T> Load(std::string_view path) { return std::dynamic_pointer_cast<T>(Load(path)); }
    std::shared_ptr<TextAsset> LoadText(std::string_view path);
    std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path);
    // Starts making an asset a coming scene wants, when loads run in the background (else
    // it is made at its first need, as before); the scene's Load then finds it made.
    void Preload(std::string_view path);
    // With background loading (the desktop game), async loads run on loader threads and finish
    // whenever they are ready. Without it (the default, for tests and scripts), each one runs
    // at the start of the next frame, so a simulated run is the same every time.
    void SetBackgroundLoading(bool enabled) { backgroundLoading_ = enabled; }
    // Background loads run one at a time, in the order asked: the desktop game draws on cores
    // it shares with the software renderer's threads, and a burst of loads starves a frame.
    // While held, they all wait (the desktop backend holds them over its first frame).
    void HoldBackgroundLoads(bool hold);
    // Called once a frame by the world: completes loads that finished.
    void PollAsync();
    // Drops cached assets nobody else holds.
    void UnloadUnusedAssets();
    size_t cachedCount() const { return cache_.size(); }

private:
    std::shared_ptr<Asset> Make(std::string_view path) const;
    std::shared_ptr<Asset> ReadText(std::string_view path) const;
    const Factory* FindFactory(std::string_view path) const;

    std::map<std::string, std::shared_ptr<Prefab>, std::less<>> templates_;
    std::vector<std::pair<std::string, Factory>> factories_;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> cache_;
    std::filesystem::path dataDirectory_;
    struct AsyncLoad {
        std::string path;
        std::shared_ptr<ResourceRequest> request;
        std::future<std::shared_ptr<Asset>> result;  // none while it waits for a loader
    };
    static constexpr size_t kLoaderThreads = 1;
    // From the cache; else on a loader thread, or at the next poll when there is no background
    // loading (or no thread to be had, logged).
    void Start(AsyncLoad& load);
    // Starts waiting background loads while fewer than kLoaderThreads run, unless held.
    void StartWaiting();
    std::vector<AsyncLoad> loads_;
    bool backgroundLoading_ = false;
    bool held_ = false;
};

// Where the game's data lives below a prefix (GNU's datadir).
inline constexpr const char* kDataInShare = "share/orrery";
// Where data/ is: the ORRERY_DATA_DIR environment variable, else share/orrery beside the
// program's bin/ folder (or at the root of the build tree it runs from), else where it is
// missing: the installed place.
std::filesystem::path DefaultDataDirectory();

}  // namespace engine
