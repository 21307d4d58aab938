#pragma once
// Node: one object of the scene tree. It has a name, a parent, ordered children, an own active
// flag, a 2D transform (position, rotation about z, scale) and components.
//
// Pitfalls:
// - ActiveSelf() is the node's own flag; ActiveInHierarchy() also needs every ancestor active.
// - Interface nodes carry a RectTransform; their local position is the pivot's offset from the
//   parent's pivot, as for any node, and is kept in step with anchoredPosition.
// - Destroy() waits for the end of the frame; DestroyImmediate() acts at once. Every Ref to
//   the node or its components reads empty once it is destroyed: at once for
//   DestroyImmediate(), from the end of the frame for Destroy().

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/math.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"

namespace engine {

class Component;
class Scene;
class World;

class Node final : public Object {
public:
    // Nodes are made by Scene::Root().AddChild() or by templates, never directly.
    Node(Scene& scene, std::string name);
    ~Node() override;

    // --- Hierarchy ---
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Node* Parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node* Child(int index) const;                // nullptr when out of range
    Node& AddChild(std::string name);            // new active child at the end
    Node* Find(std::string_view path) const;     // "Bg/Board": child names joined by '/'
    Node& Require(std::string_view path) const;  // Find that asserts the path exists
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Moves the node under another parent; by default it keeps its world placement.
    void SetParent(Node& newParent, bool worldPositionStays = true);
    bool IsChildOf(const Node& ancestor) const;  // true for the node itself too
    std::string Path() const;                    // names from the scene root, for messages

    // --- Activation ---
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // --- Transform (local values are relative to the parent) ---
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    float LocalRotation() const { return rotation_; }  // degrees about z, counter-clockwise
    void SetLocalRotation(float degrees) { rotation_ = degrees; }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalScale(Vec3 scale) { scale_ = scale; }
    Vec3 Position() const;  // world position
    void SetPosition(Vec3 world);
    float Rotation() const;                        // world rotation about z
    Vec3 LossyScale() const;                       // world scale, ignoring rotation
    Vec3 TransformPoint(Vec3 local) const;         // local point -> world
    Vec3 InverseTransformPoint(Vec3 world) const;  // world point -> local

    // --- Interface layout ---
    bool HasRect() const { return rect_.has_value(); }
    void SetRect(const RectTransform& rect);  // makes this an interface node
    const RectTransform& Rect() const;        // asserts HasRect()
    Vec2 AnchoredPosition() const { return Rect().anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return Rect().sizeDelta; }
    void SetSizeDelta(Vec2 size);
    Vec2 RectSize() const;           // actual size after anchoring
    engine::Rect LocalRect() const;  // own rectangle in own local space
    // Four world corners: lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;

    // --- Components ---
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(*c)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(*c)) found.push_back(t);
        }
        return found;
    }
    // Depth first, this node included; inactive nodes only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_) {
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : GetComponents<T>())
            out.push_back(t);
        for (const auto& child : children_)
            child->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_) {
            if (auto* t = n->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }
    // Calls OnMessage(method) on every component of this node; true when one handled it.
    bool SendMessage(std::string_view method);

    // --- Ownership ---
    Scene& GetScene() const { return *scene_; }
    World& GetWorld() const;

private:
    friend class Scene;
    friend class World;
    friend class Component;

    static bool IsGone(const Component& c);
    void Attach(std::shared_ptr<Component> component);
    void RefreshActiveInHierarchy(bool parentActive);
    void CollectSubtree(std::vector<Node*>& out);
    void MarkSubtreeDestroyed();
    std::shared_ptr<Node> DetachFromParent();
    Vec3 ParentSpacePivotOffset() const;  // anchor reference point in parent space

    Scene* scene_;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    Vec3 position_{};  // for interface nodes x, y live in rect_->anchoredPosition
    float rotation_ = 0;
    Vec3 scale_{1, 1, 1};
    std::optional<RectTransform> rect_;
};

}  // namespace engine
