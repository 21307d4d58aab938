/*
 * Passes each building call on a Sequence handle to the timeline record behind it. If the sequence
 * or the tween being added is no longer live, the call changes nothing and still returns the
 * handle, so chains keep working.
 */
#include "engine/tween/sequence.h"

#include "engine/tween/sequence_tween.h"

namespace engine {

namespace {
// A Sequence handle only ever wraps a SequenceTween.
SequenceTween* AsSequence(const std::shared_ptr<TweenRecord>& record) {
    return static_cast<SequenceTween*>(record.get());
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    auto part = tween.Live();
    // The timeline shares the tween and marks it owned, which makes the manager drop its own
    // reference at the end of a pass.
    if (auto r = Live(); r && part) AsSequence(r)->Append(std::move(part));
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    auto part = tween.Live();
    if (auto r = Live(); r && part) AsSequence(r)->Join(std::move(part));
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    auto part = tween.Live();
    // This also moves the point Join uses: after Insert(2, a), Join(b) starts b at 2.
    if (auto r = Live(); r && part) AsSequence(r)->Insert(time, std::move(part));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto r = Live()) AsSequence(r)->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto r = Live()) AsSequence(r)->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    // The callback sits at the end without extending it: after a 0.4 s part it is placed at 0.4,
    // and the next Append starts there too.
    if (auto r = Live()) AsSequence(r)->InsertCallback(AsSequence(r)->End(), std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> fn) {
    if (auto r = Live()) AsSequence(r)->InsertCallback(time, std::move(fn));
    return *this;
}

}  // namespace engine
