#pragma once
// SceneManager: the game's scenes by build index, loaded at once or in the background with
// activation held back (the loading scene's progress bar relies on that).

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Scene;
class World;

// A background load. Progress climbs to 0.9 once the scene is built and stays there until
// activation is allowed; then the scene replaces the current ones, progress is 1 and it is done.
class SceneLoad {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowActivation() const { return allowActivation_; }
    void SetAllowActivation(bool allow) { allowActivation_ = allow; }
    // The scene once built (Progress() 0.9 and on), before and after it is activated.
    Scene* BuiltScene() const { return scene_; }

private:
    friend class SceneManager;
    int buildIndex_ = 0;
    float progress_ = 0;
    bool done_ = false;
    bool allowActivation_ = true;
    Scene* scene_ = nullptr;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(World& world) : world_(world) {}

    void Register(int buildIndex, std::string name, Builder builder);
    // Replaces every loaded scene (but the persistent one) with a freshly built one, now.
    Scene& Load(int buildIndex);
    // Builds the scene at the end of this frame and activates it once allowed.
    std::shared_ptr<SceneLoad> LoadAsync(int buildIndex);
    // Run by the world after the frame's destroys.
    void Update();

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    Scene& Build(int buildIndex);
    void Replace(Scene& next);

    World& world_;
    std::map<int, Entry> entries_;
    std::shared_ptr<SceneLoad> pending_;
};

}  // namespace engine
