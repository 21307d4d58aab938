#pragma once
// CameraMove: the player's view of the scene. One finger (or the mouse) pans within bounds, two
// fingers pinch to zoom between sizes 18 and 38, the wheel and + / − zoom too and the arrow keys
// pan; when a panel about a room or a facility opens the camera glides there at close-up size
// 18, and back to where it was when the panel closes.

#include <string_view>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"
#include "game/core/wiring.h"

namespace game {

// The kinds of place the camera glides to.
inline constexpr std::string_view kRoomView = "Room";    // a room, by index
inline constexpr std::string_view kBuildView = "Build";  // a facility or the lot, by index
inline constexpr std::string_view kMainView = "Main";    // the whole tower

class CameraMove : public engine::Component, public Wired {
public:
    static CameraMove* Instance(const engine::Scene& scene);

    static constexpr float kMinSize = 18;
    static constexpr float kMaxSize = 38;
    static constexpr float kGlide = 0.3f;

    // Glides to an anchor (isOpen) or back. type "Room": roomPos[pos]; "Build":
    // buildPos[pos]; "Main": buildPos[4]. camPos and camOrSize: the camera and its size now.
    void MoveCamToBuild(engine::Node& camPos, bool isOpen, std::string_view type, float camOrSize,
                        int pos);
    void CheckWiring(WiringCheck& check) const override;

    engine::Ref<engine::Camera> mainCam;
    float xMin = -10, xMax = 10, yMin = 0, yMax = 60;
    engine::Vec2 offset{};  // pointer now minus pointer at press, in screen pixels
    engine::Vec2 mouseStart{}, mousePos{};
    engine::Vec3 cameraStart{}, camPos{};
    engine::Vec2 dragStarta{}, dragStartb{}, dragPosA{}, dragPosB{};
    float dragStartDistance = 0;
    float dragDistance = 0;
    float proportion = 0.01f;                         // world units per reference pixel dragged
    bool isDrag = false;                              // a pinch is in progress
    std::vector<engine::Ref<engine::Node>> buildPos;  // lot, water, electric, cafe view, main view
    std::vector<engine::Ref<engine::Node>> roomPos;   // room i's anchor
    engine::Vec3 camOldPos{};
    float camOrSizes = 30;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Drag();
    void Pinch();
    void ZoomTo(float size, float duration);
    void KeyboardAndWheel();
    float ReferencePixels() const;  // reference pixels per screen pixel

    bool dragArmed_ = false;  // the press that drags began on the world
};

}  // namespace game
