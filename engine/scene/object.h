#pragma once
// Base of everything that lives in the scene tree and can be destroyed.

#include <cstdint>
#include <memory>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint64_t Id() const { return id_; }         // unique for the life of the process
    bool IsDestroyed() const { return destroyed_; }  // true from the moment of destruction

private:
    friend class World;
    void MarkDestroyed() { destroyed_ = true; }

    std::uint64_t id_;
    bool destroyed_ = false;
};

}  // namespace engine
