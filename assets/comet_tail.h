#pragma once
// A comet's tail: two crossed strips along +x from the head, narrowing and fading to nothing
// at `length`, so it reads as a streak from any side. Meant for an additive material.
#include <memory>

namespace engine {
class Mesh;
}

namespace assets {

std::shared_ptr<engine::Mesh> MakeCometTail(float length, float width);

}  // namespace assets
