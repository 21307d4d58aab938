#pragma once
// Ref<T>: a reference to a node or component that reads as empty once its target is destroyed.
// Keep these in fields instead of raw pointers; check at use: `if (auto* n = ref.Get())`.

#include <cassert>
#include <memory>

#include "engine/scene/object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}              // NOLINT: lets `ref = nullptr` clear a reference
    Ref(T* target) { Reset(target); }   // NOLINT: a pointer to a live object converts
    Ref(T& target) { Reset(&target); }  // NOLINT

    // The target, or nullptr when it was never set or has been destroyed.
    T* Get() const {
        if (raw_ == nullptr || weak_.expired() || raw_->IsDestroyed()) return nullptr;
        return raw_;
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* p = Get();
        assert(p && "use of an empty or destroyed reference");
        return p;
    }
    T& operator*() const { return *operator->(); }

    void Reset(T* target = nullptr) {
        raw_ = target;
        if (target) {
            weak_ = static_cast<const Object*>(target)->weak_from_this();
        } else {
            weak_.reset();
        }
    }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* raw_ = nullptr;
    std::weak_ptr<const Object> weak_;
};

}  // namespace engine
