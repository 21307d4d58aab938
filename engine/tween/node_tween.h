#pragma once
// NodeTween: tweens a node's position, scale or rotation. Made by the functions of tweens.h.

#include "engine/scene/math.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_record.h"

namespace engine {

class NodeTween final : public TweenRecord {
public:
    enum class Property {
        LocalPosition,
        LocalX,
        LocalY,
        Position,  // world
        PositionX,
        PositionY,
        Scale,
        RotationShortest,  // end angle reached by the shorter way round
        RotationLiteral,   // from the start angle to the end angle as numbers: 0 to 720 spins twice
    };

    // The node is held raw: the base class checks it is alive before every access.
    NodeTween(Node& node, Property property, Vec3 end, float duration);

private:
    void Capture() override;
    void Render(float from, float to, Mode mode) override;
    static Vec3 WithAxis(Vec3 current, Vec3 value, Property property);

    Node* node_;
    Property property_;
    Vec3 start_;
    Vec3 end_;
};

}  // namespace engine
