/*
 * Turns pointer, touch, wheel and key input into camera movement on each late update, and glides
 * the camera to anchors on request. LateUpdate routes the input: keys and wheel first, then either
 * a drag or a pinch by finger count. Drags and pinches keep their starting state in members
 * between frames, so a gesture is measured from where it began. Size changes go through TweenSize,
 * and panning by pointer or key is clamped to the same bounds.
 */
#include "game/building/camera_move.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/time/world.h"
#include "engine/tween/tweens.h"
#include "game/core/utils.h"

namespace game {

namespace {
constexpr float kDragTween = 0.01f;
constexpr float kPinchTween = 0.2f;
constexpr float kProportionStep = 0.005f;
// Drags and key pans write this depth; a glide takes its depth from the anchor.
constexpr float kCameraDepth = -10;
constexpr float kKeyPanSpeed = 20;  // world units per second
// Both lambdas hold the camera by reference, so it must exist for as long as the tween runs.
void TweenSize(engine::Camera& camera, float size, float duration) {
    engine::To(
        camera, [&camera] { return camera.OrthographicSize(); },
        [&camera](float s) { camera.SetOrthographicSize(s); }, size, duration)
        .SetEase(engine::Ease::Linear);
}

}  // namespace

CameraMove* CameraMove::Instance(const engine::Scene& scene) {
    return scene.Instance<CameraMove>();
}

void CameraMove::Awake() {
    GetScene().RegisterInstance(*this);
    if (!mainCam) mainCam = GetNode().GetComponent<engine::Camera>();
}

// Drags are tuned for a 1920-pixel-high screen; a smaller window moves as far per finger.
float CameraMove::ReferencePixels() const {
    return 1920.f / engine::ScreenSize(GetWorld()).y;
}

void CameraMove::LateUpdate() {
    engine::Input* input = GetServices().input;
    if (!input || !mainCam) return;
    KeyboardAndWheel();
    // Keys have already been handled, so they work with the pointer over the interface, while
    // presses there never reach Drag.
    if (Utils::IsPointerOverInterface(*this)) return;
    if (input->TouchCount() < 2) {
        Drag();
    } else if (input->TouchCount() == 2) {
        Pinch();
    }
}

void CameraMove::Drag() {
    engine::Input& input = *GetServices().input;
    if (input.PointerPressed()) {
        // The next pinch then measures its starting distance afresh.
        isDrag = false;
        dragArmed_ = true;
        mouseStart = input.PointerPosition();
        cameraStart = GetNode().Position();
        offset = {};
    }
    if (!input.PointerHeld()) {
        dragArmed_ = false;
        return;
    }
    if (!dragArmed_) return;  // a press that began on the interface never drags the view
    mousePos = input.PointerPosition();
    offset = mousePos - mouseStart;
    // At proportion 0.01 and 2 reference pixels per pixel, 100 pixels move the view 2 units;
    // subtracting below makes the scene follow the finger.
    const engine::Vec2 moved = offset * (ReferencePixels() * proportion);
    camPos = {std::clamp(cameraStart.x - moved.x, xMin, xMax),
              std::clamp(cameraStart.y - moved.y, yMin, yMax), kCameraDepth};
    engine::Move(GetNode(), camPos, kDragTween).SetEase(engine::Ease::Linear);
}

void CameraMove::Pinch() {
    const auto& touches = GetServices().input->Touches();
    // The first pinch frame only records the fingers, since a ratio needs a starting distance.
    if (!isDrag) {
        dragStarta = touches[0].position;
        dragStartb = touches[1].position;
        dragStartDistance = (dragStarta - dragStartb).Length();
        isDrag = true;
        return;
    }
    dragPosA = touches[0].position;
    dragPosB = touches[1].position;
    dragDistance = (dragPosA - dragPosB).Length();
    // Two fingers on one point would make the ratio 0/0 and poison every later zoom.
    if (dragStartDistance <= 0 || dragDistance <= 0) return;
    // Spreading the fingers from 200 to 250 pixels at size 30 gives 200 / 250 * 30 = 24, a closer
    // view.
    const float size = std::clamp(dragStartDistance / dragDistance * mainCam->OrthographicSize(),
                                  kMinSize, kMaxSize);
    proportion = std::clamp(proportion + (size > kMinSize ? kProportionStep : -kProportionStep),
                            0.01f, 0.02f);
    ZoomTo(size, kPinchTween);
}

void CameraMove::ZoomTo(float size, float duration) {
    TweenSize(*mainCam, size, duration);
}

void CameraMove::KeyboardAndWheel() {
    engine::Input& input = *GetServices().input;
    float zoom = 0;
    if (!Utils::IsPointerOverInterface(*this)) zoom -= input.WheelDelta();
    if (input.KeyPressed(engine::Key::kPlus)) zoom -= 1;
    if (input.KeyPressed(engine::Key::kMinus)) zoom += 1;
    if (zoom != 0) {
        // Steps multiply: one step out from 30 gives 33.6, and the clamp stops at 18 and 38.
        const float size =
            std::clamp(mainCam->OrthographicSize() * std::pow(1.12f, zoom), kMinSize, kMaxSize);
        ZoomTo(size, kPinchTween);
    }
    engine::Vec2 pan{};
    if (input.KeyHeld(engine::Key::kLeft)) pan.x -= 1;
    if (input.KeyHeld(engine::Key::kRight)) pan.x += 1;
    if (input.KeyHeld(engine::Key::kDown)) pan.y -= 1;
    if (input.KeyHeld(engine::Key::kUp)) pan.y += 1;
    // Going on without a key held would write the clamped position each frame, glides included.
    if (pan.x == 0 && pan.y == 0) return;
    // Unscaled time keeps the pan speed the same at any game speed.
    const float step = kKeyPanSpeed * GetTime().UnscaledDeltaTime();
    const engine::Vec3 p = GetNode().Position();
    GetNode().SetPosition({std::clamp(p.x + pan.x * step, xMin, xMax),
                           std::clamp(p.y + pan.y * step, yMin, yMax), kCameraDepth});
}

void CameraMove::CheckWiring(WiringCheck& check) const {
    check.Need(mainCam, "CameraMove.mainCam");
    if (buildPos.size() != 5) check.Missing("CameraMove.buildPos (5 anchors)");
    check.NeedAll(buildPos, "CameraMove.buildPos");
    check.NeedAll(roomPos, "CameraMove.roomPos");
}

void CameraMove::MoveCamToBuild(engine::Node& camNode, bool isOpen, std::string_view type,
                                float camOrSize, int pos) {
    engine::Camera* camera = camNode.GetComponent<engine::Camera>();
    if (!camera) camera = mainCam.Get();
    if (!camera) return;
    // Closing ignores type, pos and camOrSize and uses what the last open stored.
    if (!isOpen) {
        TweenSize(*camera, camOrSizes, kGlide);
        engine::Move(camNode, camOldPos, kGlide).SetEase(engine::Ease::Linear);
        return;
    }
    engine::Node* anchor = nullptr;
    if (type == kRoomView && pos >= 0 && pos < static_cast<int>(roomPos.size()))
        anchor = roomPos[pos].Get();
    if (type == kBuildView && pos >= 0 && pos < static_cast<int>(buildPos.size()))
        anchor = buildPos[pos].Get();
    if (type == kMainView && buildPos.size() > 4) anchor = buildPos[4].Get();
    // With an unknown type or an index out of range the camera stays put and only zooms in.
    if (anchor) engine::Move(camNode, anchor->Position(), kGlide).SetEase(engine::Ease::Linear);
    TweenSize(*camera, kMinSize, kGlide);
    camOldPos = camNode.Position();
    camOrSizes = camOrSize;
}

}  // namespace game
