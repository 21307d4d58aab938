/*
 * Formats and measures spans of seconds, and answers questions about the pointer and the network
 * from a component's services, taking an absent service as a no.
 */
#include "game/core/utils.h"

#include <cstdio>

#include "engine/input/input.h"
#include "engine/platform/network.h"
#include "engine/scene/component.h"
#include "engine/scene/services.h"

namespace game {

namespace {
std::string TwoDigits(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}
}  // namespace

std::string Utils::UpdateTime(int inputTime) {
    const int h = inputTime / 3600;
    // For 3725 seconds h is 1, m is 62 - 60 = 2 and s is 3725 - 3600 - 120 = 5, which reads
    // "01:02:05".
    const int m = inputTime / 60 - h * 60;
    const int s = inputTime - h * 3600 - m * 60;
    return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
}

int Utils::GetSubSeconds(engine::Moment now, engine::Moment stored) {
    return engine::ClampToInt(engine::WholeSecondsFrom(stored, now));
}

bool Utils::IsPointerOverInterface(const engine::Component& context) {
    const engine::Input* input = context.GetServices().input;
    return input && input->IsPointerOverUi();
}

bool Utils::IsNetworkReachability(const engine::Component& context) {
    const engine::Network* network = context.GetServices().network;
    return network && network->IsReachable();
}

}  // namespace game
