/*
 * Turns a component's type into a readable object name and makes the object that carries it across
 * scene loads.
 */
#include "app/singleton_support.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/app/application.h"
#include "engine/scene/world.h"

namespace singleton_support {

engine::World* RunningWorld() {
    engine::Application* app = engine::Application::Current();
    return app ? &app->world() : nullptr;
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangled buffer comes from malloc, so free must release it; on failure the raw type
    // name is used instead.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    std::string full = status == 0 && name ? std::string(name.get()) : std::string(type.name());
    // For "app::AdsManager" the last "::" is at 3, so the name starts at 5: "AdsManager".
    const size_t scope = full.rfind("::");
    return scope == std::string::npos ? full : full.substr(scope + 2);
}

engine::GameObject& CreateKeptObject(engine::World& world, const std::type_info& type) {
    engine::GameObject& object = world.CreateObject(TypeName(type));
    world.DontDestroyOnLoad(object);
    return object;
}

}  // namespace singleton_support
