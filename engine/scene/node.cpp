/*
 * Maintains a tree in which a parent owns its children through shared pointers and a child points
 * back with a raw one. World position, rotation and scale are not cached but recomputed by
 * climbing parent_, while activeInHierarchy_ is cached and must be refreshed when a flag or the
 * parent changes. Structural edits are reported to the world through TouchStructure, and
 * activation changes node by node. For interface nodes the local position is derived from rect_
 * and the parent's size, so resizing a parent also moves its anchored children.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/time/world.h"

namespace engine {

namespace {

// Counter-clockwise about z, which stays as it is: 90 degrees takes (1, 0) to about (0, 1). The
// zero case returns p exactly and skips the trigonometry.
Vec3 Rotated(float degrees, Vec3 p) {
    if (degrees == 0) return p;
    const float radians = degrees * std::numbers::pi_v<float> / 180.f;
    const float c = std::cos(radians), s = std::sin(radians);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

Vec3 Scaled(Vec3 p, Vec3 s) {
    return {p.x * s.x, p.y * s.y, p.z * s.z};
}

// A zero scale has no inverse; returning 0 collapses that axis instead of spreading infinities or
// NaN through later positions.
float SafeInverse(float v) {
    return v == 0 ? 0 : 1 / v;
}

}  // namespace

Node::Node(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

Node::~Node() = default;

World& Node::GetWorld() const {
    return scene_->GetWorld();
}

bool Node::IsGone(const Component& c) {
    return c.IsDestroyed();
}

Node* Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[index].get();
}

Node& Node::AddChild(std::string name) {
    auto child = std::make_shared<Node>(*scene_, std::move(name));
    child->parent_ = this;
    // Copying the parent's state keeps the cached flag right without a refresh: a child added
    // under an inactive node starts inactive in the hierarchy.
    child->activeInHierarchy_ = activeInHierarchy_;
    children_.push_back(child);
    GetWorld().TouchStructure();
    return *child;
}

// An empty path returns this node. Among live siblings with the same name the first wins, and the
// search does not back up to try another when a later part is missing.
Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name_ == part && !child->IsDestroyed()) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(current);
}

Node& Node::Require(std::string_view path) const {
    Node* found = Find(path);
    assert(found && "a scene path the code relies on is missing");
    return *found;
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

// The index is the final position, counted after removal: moving A to 2 in A B C D gives B C A D.
// The clamp makes out-of-range values mean first or last.
void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const int from = SiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // This copy keeps the node alive while erase drops the parent's pointer.
    auto self = siblings[from];
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + index, self);
    GetWorld().TouchStructure();
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(parent_ ? parent_->ChildCount() - 1 : 0);
}
void Node::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

bool Node::IsChildOf(const Node& ancestor) const {
    for (const Node* n = this; n; n = n->parent_) {
        if (n == &ancestor) return true;
    }
    return false;
}

// The root's name is left out for nodes below it, so the result can be passed to Find on the root;
// the root alone returns its own name.
std::string Node::Path() const {
    if (!parent_) return name_;
    const std::string above = parent_->parent_ ? parent_->Path() + "/" : std::string{};
    return above + name_;
}

// Hands ownership to the caller: if the returned pointer is dropped and no other owner exists, the
// node is freed. scene_ and the active flags are left alone.
std::shared_ptr<Node> Node::DetachFromParent() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& c) { return c.get() == this; });
    assert(it != siblings.end());
    auto self = *it;
    siblings.erase(it);
    parent_ = nullptr;
    GetWorld().TouchStructure();
    return self;
}

void Node::SetParent(Node& newParent, bool worldPositionStays) {
    assert(!newParent.IsChildOf(*this) && "a node cannot become its own descendant");
    if (&newParent == parent_) return;
    // World values have to be read before detaching, since they are computed through the old
    // parent.
    const Vec3 worldPosition = Position();
    const float worldRotation = Rotation();
    const Vec3 worldScale = LossyScale();
    auto self = DetachFromParent();
    parent_ = &newParent;
    newParent.children_.push_back(self);
    GetWorld().TouchStructure();
    std::vector<Node*> subtree;
    // Descendants hold their own scene_ pointer, so a move between scenes must update the whole
    // subtree.
    CollectSubtree(subtree);
    for (Node* n : subtree)
        n->scene_ = newParent.scene_;
    if (worldPositionStays) {
        const Vec3 parentScale = newParent.LossyScale();
        // Local values are solved against the new parent: world scale 1 under a parent scaled by 2
        // becomes 0.5. Without this block the local values stay and the world placement may
        // change.
        rotation_ = worldRotation - newParent.Rotation();
        scale_ = {worldScale.x * SafeInverse(parentScale.x),
                  worldScale.y * SafeInverse(parentScale.y),
                  worldScale.z * SafeInverse(parentScale.z)};
        SetPosition(worldPosition);
    }
    RefreshActiveInHierarchy(newParent.activeInHierarchy_);
}

void Node::CollectSubtree(std::vector<Node*>& out) {
    out.push_back(this);
    for (const auto& child : children_)
        child->CollectSubtree(out);
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A node without a parent counts as having an active one, so its own flag decides.
    RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void Node::RefreshActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    GetWorld().TouchStructure();
    // Flags first for the whole subtree, so every OnEnable/OnDisable sees the final state.
    std::vector<Node*> changed;
    std::vector<Node*> stack{this};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        const bool above = n->parent_ ? n->parent_->activeInHierarchy_ : true;
        const bool state = above && n->activeSelf_;
        // If a descendant's state is unchanged, nothing beneath it can change either, so that
        // branch is skipped. A child switched off by its own flag is the usual case.
        if (state == n->activeInHierarchy_ && n != this) continue;
        n->activeInHierarchy_ = state;
        changed.push_back(n);
        // Pushing in reverse makes the stack pop children in sibling order, so parents are
        // notified before their children.
        for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it)
            stack.push_back(it->get());
    }
    World& world = GetWorld();
    for (Node* n : changed) {
        // One direction fits the whole list, because a change at the top can only turn its
        // descendants the same way.
        if (now) {
            world.OnBecameActive(*n);
        } else {
            world.OnBecameInactive(*n);
        }
    }
}

// Finds where the pivot would sit with anchoredPosition zero. For a 200x100 parent with a centred
// pivot, the local rectangle starts at (-100, -50); both anchors at (1, 1) give (100, 50). Without
// a rectangle on both node and parent the offset is zero.
Vec3 Node::ParentSpacePivotOffset() const {
    if (!rect_ || !parent_ || !parent_->rect_) return {};
    const engine::Rect parentRect = parent_->LocalRect();
    const Vec2 size{parentRect.width, parentRect.height};
    const Vec2 low = parentRect.Min() + rect_->anchorMin * size;
    const Vec2 high = parentRect.Min() + rect_->anchorMax * size;
    const Vec2 reference = low + (high - low) * rect_->pivot;
    return {reference.x, reference.y, 0};
}

Vec3 Node::LocalPosition() const {
    if (!rect_) return position_;
    const Vec3 offset = ParentSpacePivotOffset();
    return {offset.x + rect_->anchoredPosition.x, offset.y + rect_->anchoredPosition.y,
            position_.z};
}

// The inverse of LocalPosition: the anchor offset is subtracted so that reading the position back
// gives the same point. z has no place in the rectangle and stays in position_.
void Node::SetLocalPosition(Vec3 position) {
    if (!rect_) {
        position_ = position;
        return;
    }
    const Vec3 offset = ParentSpacePivotOffset();
    rect_->anchoredPosition = {position.x - offset.x, position.y - offset.y};
    position_.z = position.z;
}

// At each level the point is scaled, then rotated, then moved, which takes it into the parent's
// space; the loop ends in world space.
Vec3 Node::TransformPoint(Vec3 local) const {
    Vec3 p = local;
    for (const Node* n = this; n; n = n->parent_) {
        p = n->LocalPosition() + Rotated(n->rotation_, Scaled(p, n->scale_));
    }
    return p;
}

// Recursion reaches the root first, then each level undoes TransformPoint in reverse order: move,
// rotation, scale. An axis with zero scale comes back as 0.
Vec3 Node::InverseTransformPoint(Vec3 world) const {
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = Rotated(-rotation_, p - LocalPosition());
    if (scale_.x == 1 && scale_.y == 1 && scale_.z == 1) return p;  // most nodes
    return {p.x * SafeInverse(scale_.x), p.y * SafeInverse(scale_.y), p.z * SafeInverse(scale_.z)};
}

Vec3 Node::Position() const {
    // LocalPosition is already in the parent's space, so the node's own rotation and scale must
    // not be applied.
    return parent_ ? parent_->TransformPoint(LocalPosition()) : LocalPosition();
}

void Node::SetPosition(Vec3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

// The sum is not wrapped: 270 under 180 reads 450.
float Node::Rotation() const {
    float total = 0;
    for (const Node* n = this; n; n = n->parent_)
        total += n->rotation_;
    return total;
}

Vec3 Node::LossyScale() const {
    Vec3 total{1, 1, 1};
    for (const Node* n = this; n; n = n->parent_)
        total = Scaled(total, n->scale_);
    return total;
}

void Node::SetRect(const RectTransform& rect) {
    rect_ = rect;
}

const RectTransform& Node::Rect() const {
    assert(rect_ && "not an interface node");
    return *rect_;
}

void Node::SetAnchoredPosition(Vec2 position) {
    assert(rect_);
    rect_->anchoredPosition = position;
}

void Node::SetSizeDelta(Vec2 size) {
    assert(rect_);
    rect_->sizeDelta = size;
}

// Equal anchors span nothing, so sizeDelta is the size itself. With anchors (0, 0) and (1, 1) in a
// 200x100 parent, a sizeDelta of (-20, -10) gives 180x90.
Vec2 Node::RectSize() const {
    if (!rect_) return {};
    const Vec2 parentSize = parent_ && parent_->rect_ ? parent_->RectSize() : Vec2{};
    return (rect_->anchorMax - rect_->anchorMin) * parentSize + rect_->sizeDelta;
}

// The pivot is the local origin, so a centred 100x100 node runs from -50 to 50 on both axes. A
// node without a rectangle yields an empty one.
engine::Rect Node::LocalRect() const {
    const Vec2 size = RectSize();
    const Vec2 pivot = rect_ ? rect_->pivot : Vec2{0.5f, 0.5f};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::array<Vec3, 4> Node::WorldCorners() const {
    const engine::Rect r = LocalRect();
    return {TransformPoint({r.x, r.y}), TransformPoint({r.x, r.y + r.height}),
            TransformPoint({r.x + r.width, r.y + r.height}), TransformPoint({r.x + r.width, r.y})};
}

void Node::Attach(std::shared_ptr<Component> component) {
    // The back pointer is set before Register, so the world receives a component that already
    // knows its node.
    component->node_ = this;
    components_.push_back(component);
    GetWorld().Register(std::move(component));
}

bool Node::SendMessage(std::string_view method) {
    bool handled = false;
    // Handlers may add components, which could invalidate iteration over components_; the copy
    // also keeps them alive. The destroyed check skips those an earlier handler destroyed.
    const auto snapshot = components_;
    for (const auto& c : snapshot) {
        if (!c->IsDestroyed() && c->OnMessage(method)) handled = true;
    }
    return handled;
}

}  // namespace engine
