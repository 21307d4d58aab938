#pragma once
// Scene wiring that cannot silently miss. The scene builders hand components typed references
// to the nodes and widgets they use; a component that needs them says which (Wired), and
// CheckWiring, run when a scene has been built, fails with a message naming every reference
// left empty, in every build. So a panel never finds out at the player's tap that its button
// was never wired.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {
class ContentLibrary;
class Node;
}  // namespace engine

namespace game {

// A wiring mistake found when a scene was built; the message lists each one.
class WiringError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Collects the references a component needs that are empty.
class WiringCheck {
public:
    // Notes `field` (as "Class.field") when the reference is empty.
    template <class T>
    void Need(const engine::Ref<T>& ref, std::string_view field) {
        if (!ref) Missing(field);
    }
    template <class Array>
    void NeedAll(const Array& refs, std::string_view field) {
        for (std::size_t i = 0; i < refs.size(); ++i) {
            if (!refs[i]) Missing(std::string(field) + "[" + std::to_string(i) + "]");
        }
    }
    // Notes a problem of another kind.
    void Missing(std::string_view what);

    const std::vector<std::string>& Problems() const { return problems_; }

private:
    friend void CheckWiring(const engine::Node& root);
    void Visit(const engine::Node& node);  // each component's problems carry its node's path

    std::string node_;
    std::vector<std::string> problems_;
};

// A component whose references the scene builder must wire.
class Wired {
public:
    virtual ~Wired() = default;
    virtual void CheckWiring(WiringCheck& check) const = 0;
};

// Walks every node under root, active or not, and asks each Wired component; throws
// WiringError listing "<node path>: <what>" for every empty reference.
void CheckWiring(const engine::Node& root);

// Throws WiringError when a sound the game plays by name has no clip under "Sound/".
void CheckSounds(const engine::ContentLibrary& content);

}  // namespace game
