#pragma once
// A fresh store and a world on the headless backend, stepped a frame at a time, plus a
// private localisation table in a temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "app/my_language_helper.h"
#include "engine/app/application.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

// A localisation folder of its own, removed afterwards; the shipped table is back after it.
class TemporaryTable {
public:
    TemporaryTable()
        : root_(std::filesystem::temp_directory_path() / ("orrery_table_" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(root_ / MyLanguageHelper::TableFolder);
        MyLanguageHelper::SetDataDirectory(root_);
    }
    ~TemporaryTable() {
        MyLanguageHelper::SetDataDirectory(engine::DefaultDataDirectory());
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TemporaryTable(const TemporaryTable&) = delete;
    TemporaryTable& operator=(const TemporaryTable&) = delete;

    void Write(const std::string& language, const std::string& json) const {
        std::ofstream(root_ / MyLanguageHelper::TableFolder / (language + ".json")) << json;
    }

    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

class AppTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    AppTest() : app(world, backend) {
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPrefs>());
        backend.Open(world);
    }
    ~AppTest() override { engine::PlayerPrefs::SetBackend(nullptr); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) app.Frame(kFrame);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

    engine::World world;
    engine::HeadlessBackend backend;
    engine::Application app;
};
