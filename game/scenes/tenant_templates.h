#pragma once
// The tenants' templates, built in code: the 16 figures (registered under the names of the
// content's allTenant), the 16 pose sets, the opinion list entry (tenant_names.h) and the coins
// that fly up from a sale.

#include <string>

namespace game {

struct DataManager;
struct Figures;
struct MainSceneContext;

inline constexpr const char* kMoneyFlyTemplate = "fx/moneyFly";

// The name of look `look`'s pose-set template.
std::string PoseSetTemplate(int look);
// Registers every tenant template with the scene's template library. The builders hold the
// scene's day/night tint and the figures' animator controllers, made here once per look.
void RegisterTenantTemplates(MainSceneContext& ctx, const Figures& figures,
                             const DataManager& data);

}  // namespace game
