#pragma once
// A component that writes every life-cycle call it receives into a shared log.

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine::testing {

using Log = std::vector<std::string>;

class Recorder : public Component {
public:
    Recorder(Log& log, std::string tag) : log_(log), tag_(std::move(tag)) {}

    int updates = 0;
    int fixedUpdates = 0;

    void Poke() { log_.push_back(tag_ + ":Poke"); }  // a direct call, like a button's

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override {
        ++updates;
        Write("Update");
    }
    void FixedUpdate() override { ++fixedUpdates; }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    void Write(const char* what) { log_.push_back(tag_ + ":" + what); }
    Log& log_;
    std::string tag_;
};

}  // namespace engine::testing
