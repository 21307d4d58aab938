#pragma once
// PathTween: moves a node from where it stands through waypoints on straight segments at
// constant speed (each segment takes time in proportion to its length).
//
// Waypoint reports: index i is the i-th given point. Each one is reported when the mover
// reaches it, in the order travelled; a mover that starts on point 0 reports 0 at its first
// update, one that starts away from it reports 0 when the first segment ends. Backwards play
// and yoyo returns report the points they pass on the way back; a Restart loop reports from 0
// again.

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/scene/math.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_record.h"

namespace engine {

class PathTween final : public TweenRecord {
public:
    PathTween(Node& node, std::vector<Vec3> waypoints, float duration, bool local);

    std::function<void(int)> onWaypoint;

private:
    void Capture() override;
    void Render(float from, float to, Mode mode) override;
    float DistanceAt(float progress) const;
    Vec3 PointAt(float distance);
    void ReportWaypoints(float from, float to);

    Node* node_;  // checked alive by the base before every access
    bool local_;
    std::vector<Vec3> points_;      // the start, then the waypoints
    std::vector<float> reachedAt_;  // distance from the start to each of points_
    std::size_t segment_ = 0;       // last segment shown, where the next search begins
};

}  // namespace engine
