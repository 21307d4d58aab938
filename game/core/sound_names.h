#pragma once
// The short effects the game plays by name (SoundManager.PlaySound), each the clip
// "Sound/<name>". Every name is checked against the content when the main scene is built.

#include <array>
#include <string_view>

namespace game::sound {

inline constexpr std::string_view kPoint = "point";                    // a panel opens or closes
inline constexpr std::string_view kUpgrade = "upgrade";                // a piece or room is done
inline constexpr std::string_view kBuildGetCoin = "buildGetCoin";      // a build is paid
inline constexpr std::string_view kGetCheckCoin = "getCheckCoin";      // the hourly rent
inline constexpr std::string_view kGetCoinDiamond = "getCoinDiamond";  // a reward is collected
inline constexpr std::string_view kGet = "get";                        // a waiter is hired

inline constexpr std::array<std::string_view, 6> kAll{kPoint,        kUpgrade,        kBuildGetCoin,
                                                      kGetCheckCoin, kGetCoinDiamond, kGet};

}  // namespace game::sound
