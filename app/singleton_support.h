#pragma once
// What the single-instance components share: the world of the running application and a
// kept object named after a component's type.
#include <string>
#include <typeinfo>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace singleton_support {

// The running application's world, or none when no application runs (plain unit tests).
engine::World* RunningWorld();
// "AdsManager" for class AdsManager (without namespaces): the name a created instance's
// object gets.
std::string TypeName(const std::type_info& type);
// A new root object with that name, kept across scene loads.
engine::GameObject& CreateKeptObject(engine::World& world, const std::type_info& type);

}  // namespace singleton_support
