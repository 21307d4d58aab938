#include "engine/tween/path_tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
// Points closer than this count as one, so a mover standing on point 0 reports it at once even
// when its position went through a transform and picked up rounding.
constexpr float kSamePoint = 1e-4f;
}  // namespace

PathTween::PathTween(Node& node, std::vector<Vec3> waypoints, float duration, bool local)
    : TweenRecord(duration), node_(&node), local_(local), points_(std::move(waypoints)) {
    // Room for the start in front, filled at the first update.
    points_.insert(points_.begin(), Vec3{});
    reachedAt_.resize(points_.size());
    SetTarget(node);
}

void PathTween::Capture() {
    points_[0] = local_ ? node_->LocalPosition() : node_->Position();
    reachedAt_[0] = 0;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const float length = Distance(points_[i - 1], points_[i]);
        reachedAt_[i] = reachedAt_[i - 1] + (length < kSamePoint ? 0 : length);
    }
}

float PathTween::DistanceAt(float progress) const {
    if (std::isinf(progress)) return progress;  // before the start or after the end
    return std::clamp(Eased(progress), 0.f, 1.f) * reachedAt_.back();
}

Vec3 PathTween::PointAt(float distance) {
    const std::size_t last = points_.size() - 1;
    if (last == 0) return points_[0];
    segment_ = std::min(segment_, last - 1);
    while (segment_ + 1 < last && distance > reachedAt_[segment_ + 1])
        ++segment_;
    while (segment_ > 0 && distance < reachedAt_[segment_])
        --segment_;
    const float length = reachedAt_[segment_ + 1] - reachedAt_[segment_];
    const float t = length > 0 ? (distance - reachedAt_[segment_]) / length : 1.f;
    return Lerp(points_[segment_], points_[segment_ + 1], std::clamp(t, 0.f, 1.f));
}

void PathTween::Render(float from, float to, Mode mode) {
    const Vec3 point = PointAt(DistanceAt(to));
    if (local_) {
        node_->SetLocalPosition(point);
    } else {
        node_->SetPosition(point);
    }
    if (mode == Mode::Notify && onWaypoint) ReportWaypoints(DistanceAt(from), DistanceAt(to));
}

void PathTween::ReportWaypoints(float from, float to) {
    const Epoch epoch = CurrentEpoch();
    const int count = static_cast<int>(points_.size()) - 1;
    if (to > from) {
        for (int i = 0; i < count; ++i) {
            const float at = reachedAt_[i + 1];
            if (from < at && at <= to) {
                onWaypoint(i);
                if (Interrupted(epoch)) return;
            }
        }
    } else {
        for (int i = count - 1; i >= 0; --i) {
            const float at = reachedAt_[i + 1];
            if (to <= at && at < from) {
                onWaypoint(i);
                if (Interrupted(epoch)) return;
            }
        }
    }
}

}  // namespace engine
