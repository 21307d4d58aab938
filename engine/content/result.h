#pragma once
// Result<T>: a value, or the ContentError saying which file and field are wrong.
//
// The way content and translation loading report bad data without throwing. Test it before
// use: Value() and Error() assert that the matching half is there.
// Pitfall: `if (result)` tests success; the value itself is never converted to bool.

#include <cassert>
#include <utility>
#include <variant>

#include "engine/content/content_error.h"

namespace engine {

template <class T>
class Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(ContentError error) : state_(std::in_place_index<1>, std::move(error)) {}

    // -- Inspecting
    bool HasValue() const { return state_.index() == 0; }
    explicit operator bool() const { return HasValue(); }

    // -- Taking the value (asserts success)
    const T& Value() const& { return *Checked(); }
    T& Value() & { return *Checked(); }
    T&& Value() && { return std::move(*Checked()); }
    const T& operator*() const& { return *Checked(); }
    T& operator*() & { return *Checked(); }
    const T* operator->() const { return Checked(); }
    T* operator->() { return Checked(); }

    // The value, or the error thrown: for load boundaries that stop start-up on bad content.
    T ValueOrThrow() && {
        if (!HasValue()) throw Error();
        return std::move(std::get<0>(state_));
    }

    // -- Taking the error (asserts failure)
    const ContentError& Error() const {
        assert(!HasValue() && "Error() of a successful Result");
        return std::get<1>(state_);
    }

private:
    const T* Checked() const {
        assert(HasValue() && "Value() of a failed Result");
        return &std::get<0>(state_);
    }
    T* Checked() { return const_cast<T*>(std::as_const(*this).Checked()); }

    std::variant<T, ContentError> state_;
};

}  // namespace engine
