#pragma once
// Base of everything a scene holds (objects and components): a name and a liveness token
// that weak references watch.
#include <memory>
#include <string>

namespace engine {

class Object {
public:
    Object() : alive_(std::make_shared<char>(0)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::weak_ptr<const void> LivenessToken() const { return alive_; }

protected:
    // Called by the world when the object is really gone; every Ref to it reads as none.
    void ReleaseLiveness() { alive_.reset(); }

private:
    std::shared_ptr<const void> alive_;
};

}  // namespace engine
