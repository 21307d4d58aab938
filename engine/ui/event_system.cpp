/*
 * Processes the pointer in the world's input phase. ProcessPointer raycasts once and passes the
 * topmost node through Press, Move, Scroll and Release, in that order. A press picks its handlers
 * once and stores them as Refs; the later stages look at them through Live, so one that was
 * destroyed or disabled meanwhile gets no event. ResetPress clears this shared state before a new
 * press and after a release.
 */
#include "engine/ui/event_system.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/world.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

namespace {

bool PointerBusy(const Input& input) {
    return input.PointerPressed() || input.PointerHeld() || input.PointerReleased() ||
           input.WheelDelta() != 0;
}

// The nearest live component implementing H on the node or above it.
template <class H>
Component* FindHandler(Node* node) {
    // The search starts at the node itself, and a disabled handler doesn't end it: the next live
    // one further up is taken. A null node gives nullptr.
    for (; node; node = node->Parent()) {
        for (const auto& c : node->Components()) {
            if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) return c.get();
        }
    }
    return nullptr;
}

// The handler behind a stored target, if it is still there to receive events.
template <class H>
H* Live(const Ref<Component>& target) {
    Component* c = target.Get();
    return c && c->IsActiveAndEnabled() ? dynamic_cast<H*>(c) : nullptr;
}

}  // namespace

EventSystem& EventSystem::Install(World& world) {
    if (EventSystem* existing = Of(world)) return *existing;
    return world.PersistentScene().Root().AddChild("EventSystem").AddComponent<EventSystem>();
}

EventSystem* EventSystem::Of(World& world) {
    for (Scene* scene : world.Scenes()) {
        if (auto* system = scene->Instance<EventSystem>()) return system;
    }
    return nullptr;
}

void EventSystem::Awake() {
    GetScene().RegisterInstance(*this);
    World& world = GetWorld();
    // The callback holds a Ref rather than this, so it does nothing once the component is gone.
    // Comparing with Of(world) keeps a second system from handling the same input twice.
    world.AddSystem(Phase::kInput, [self = Ref<EventSystem>(this), &world] {
        EventSystem* system = self.Get();
        if (system && system == Of(world) && system->IsActiveAndEnabled()) system->Process();
    });
}

float EventSystem::DragThreshold() const {
    // Scales with screen width: 1080 pixels wide gives 10 * 1080 / 540 = 20 pixels.
    return 10.f * ScreenSize(GetWorld()).x / 540.f;
}

void EventSystem::Process() {
    Input* input = GetServices().input;
    if (!input) return;
    const Vec2 position = input->PointerPosition();
    // A resting pointer asks nothing new of the interface; walking every canvas for it each
    // frame would cost more than the rest of the frame.
    const bool moved = position.x != lastPosition_.x || position.y != lastPosition_.y;
    if (moved || PointerBusy(*input) || pressActive_) ProcessPointer(*input, position);
    if (input->KeyPressed(Key::kEscape) && onBack_) onBack_();
    // Must come after ProcessPointer, which takes the event's delta from the previous position.
    lastPosition_ = position;
}

void EventSystem::ProcessPointer(Input& input, Vec2 position) {
    const std::vector<Graphic*> hits = RaycastAll(GetWorld(), position);
    Node* top = hits.empty() ? nullptr : &hits.front()->GetNode();
    input.SetPointerOverUi(top != nullptr);

    PointerEvent event{position, pressPosition_, position - lastPosition_, 0};
    if (input.PointerPressed()) {
        // The event was built with the previous press's position and a delta from before this
        // press, so both are replaced.
        event.pressPosition = position;
        event.delta = {};
        Press(top, event);
    }
    // These are separate tests, not alternatives, so a press and release in the same frame still
    // make a click. On the press frame the distance is zero, so no drag can start.
    if (pressActive_) Move(event);
    if (input.WheelDelta() != 0 && top) {
        event.scroll = input.WheelDelta();
        Scroll(top, event);
        event.scroll = 0;
    }
    if (input.PointerReleased() && pressActive_) Release(top, event);
}

void EventSystem::Press(Node* top, const PointerEvent& event) {
    // Drops whatever is left of an earlier press that never saw its release.
    ResetPress();
    pressActive_ = true;
    pressPosition_ = event.position;
    if (!top) {
        pressedArea_ = TopHitArea(GetWorld(), event.position);
        if (HitArea* area = pressedArea_.Get()) area->PointerDown(event);
        return;
    }
    // Each kind is searched for separately, so they can sit on different nodes: a button can take
    // the click while a list above it takes the drag.
    upTarget_ = FindHandler<PointerUpHandler>(top);
    clickTarget_ = FindHandler<PointerClickHandler>(top);
    dragTarget_ = FindHandler<DragHandler>(top);
    if (auto* handler = dynamic_cast<PointerDownHandler*>(FindHandler<PointerDownHandler>(top)))
        handler->OnPointerDown(event);
}

void EventSystem::Move(const PointerEvent& event) {
    // With no live drag handler a drag never starts, and the press keeps its click however far the
    // pointer moves.
    if (!dragging_ && Live<DragHandler>(dragTarget_) &&
        (event.position - pressPosition_).Length() > DragThreshold()) {
        dragging_ = true;
        if (auto* up = Live<PointerUpHandler>(upTarget_)) up->OnPointerUp(event);
        // Clearing both targets keeps Release from sending a second PointerUp or a click.
        upTarget_ = nullptr;
        clickTarget_ = nullptr;
        if (auto* begin = Live<BeginDragHandler>(dragTarget_)) begin->OnBeginDrag(event);
        // OnDrag is left for a later frame with movement; this frame sends only OnBeginDrag.
        return;
    }
    if (dragging_ && event.delta != Vec2{}) {
        if (auto* drag = Live<DragHandler>(dragTarget_)) drag->OnDrag(event);
    }
}

void EventSystem::Release(Node* top, const PointerEvent& event) {
    if (dragging_) {
        if (auto* end = Live<EndDragHandler>(dragTarget_)) end->OnEndDrag(event);
    } else {
        if (auto* up = Live<PointerUpHandler>(upTarget_)) up->OnPointerUp(event);
        // Looked up after OnPointerUp, so a handler disabled by that call gets no click. The
        // search from the release node lets a release on another child of the same button count.
        auto* click = Live<PointerClickHandler>(clickTarget_);
        if (click && top && FindHandler<PointerClickHandler>(top) == clickTarget_.Get())
            click->OnPointerClick(event);
    }
    if (HitArea* area = pressedArea_.Get();
        area && area->IsActiveAndEnabled() && TopHitArea(GetWorld(), event.position) == area) {
        area->PointerUpAsButton(event);
    }
    ResetPress();
}

void EventSystem::Scroll(Node* top, const PointerEvent& event) {
    if (auto* handler = dynamic_cast<ScrollHandler*>(FindHandler<ScrollHandler>(top)))
        handler->OnScroll(event);
}

void EventSystem::ResetPress() {
    pressActive_ = false;
    dragging_ = false;
    upTarget_ = nullptr;
    clickTarget_ = nullptr;
    dragTarget_ = nullptr;
    pressedArea_ = nullptr;
}

}  // namespace engine
