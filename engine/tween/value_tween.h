#pragma once
// ValueTween<T>: tweens any value through a getter and a setter; colours, fades, fill
// amounts, scroll values, camera sizes and typewriter text are built on it.
// Made by To() in tweens.h; instantiated for float, Vec3 and Color.

#include <functional>
#include <utility>

#include "engine/scene/math.h"
#include "engine/tween/tween_record.h"

namespace engine {

template <class T>
class ValueTween final : public TweenRecord {
public:
    // get and set are only called while the target is alive, so they may hold it raw.
    ValueTween(Object& target, std::function<T()> get, std::function<void(T)> set, T end,
               float duration)
        : TweenRecord(duration), get_(std::move(get)), set_(std::move(set)), end_(end) {
        SetTarget(target);
    }

private:
    void Capture() override { start_ = get_(); }
    void Render(float /*from*/, float to, Mode /*mode*/) override {
        set_(Lerp(start_, end_, Eased(to)));
    }

    std::function<T()> get_;
    std::function<void(T)> set_;
    T start_{};
    T end_;
};

}  // namespace engine
