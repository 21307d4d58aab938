/*
 * Walks a built scene from parent to children, gathers what each Wired component reports into one
 * WiringCheck, and throws only after the walk, so one failure lists all the mistakes. The sound
 * check gathers and throws in the same way.
 */
#include "game/core/wiring.h"

#include "engine/content/content_library.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/core/sound_names.h"

namespace game {

namespace {

std::string Joined(const std::vector<std::string>& problems) {
    std::string message = "the scene is wired wrong:";
    for (const std::string& p : problems)
        message += "\n  " + p;
    return message;
}

}  // namespace

void WiringCheck::Missing(std::string_view what) {
    problems_.push_back(node_ + ": " + std::string(what) + " is not wired");
}

void WiringCheck::Visit(const engine::Node& node) {
    // Missing puts this path before each problem, and the recursion overwrites it, so a node's own
    // components must be asked before its children are visited.
    node_ = node.Path();
    for (const auto& component : node.Components()) {
        if (const auto* wired = dynamic_cast<const Wired*>(component.get()))
            wired->CheckWiring(*this);
    }
    for (int i = 0; i < node.ChildCount(); ++i)
        Visit(*node.Child(i));
}

void CheckWiring(const engine::Node& root) {
    WiringCheck check;
    check.Visit(root);
    if (!check.problems_.empty()) throw WiringError(Joined(check.problems_));
}

void CheckSounds(const engine::ContentLibrary& content) {
    std::vector<std::string> problems;
    for (std::string_view name : sound::kAll) {
        if (!content.ResolveAsset("Sound/" + std::string(name), {".ogg", ".wav"}))
            problems.push_back("no clip for the sound \"" + std::string(name) + "\"");
    }
    if (!problems.empty()) throw WiringError(Joined(problems));
}

}  // namespace game
