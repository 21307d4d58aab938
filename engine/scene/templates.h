#pragma once
// TemplateLibrary: builders that make a node tree under a parent, looked up by name ("opnion",
// "RoomData/Room1" figures and the like). Instantiate runs the builder and then wakes the new
// components, so the builder can wire every field first.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Node;

class TemplateLibrary {
public:
    using Builder = std::function<Node&(Node& parent)>;

    void Register(std::string name, Builder builder);
    bool Has(std::string_view name) const;
    // Builds the template under parent and returns its top node; nullptr for an unknown name.
    Node* Instantiate(std::string_view name, Node& parent) const;

private:
    std::map<std::string, Builder, std::less<>> builders_;
};

// Runs any builder as a template: the new components wake once it returns.
Node& Instantiate(const TemplateLibrary::Builder& builder, Node& parent);

}  // namespace engine
