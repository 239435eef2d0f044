/*
 * Adds up what upgrading the selected walls costs, going through the home scene's wall array once.
 * Walls that fail the player's check or have no next level are left out; if none remains, the ids
 * are empty and the price is 0.
 */
#include "UI/City/GameFrame/WallRow.h"

#include "Data/Records/Building.h"
#include "Data/StaticDB.h"
#include "Model/Player.h"
#include "Scene/Scenes/SelfScene.h"

WallRowUpgrade WallRowUpgrade::OfSelection() {
    WallRowUpgrade row;
    for (Building* wall : HomeScene()->GetWallArray()) {
        if (!GetMainPlayer()->CheckUpgradeBuilding(wall)) continue;
        const T_BuildLvlInfo* next = StaticDB::Instance()->GetBuildLvlInfo(wall->GetBaseID(), wall->GetLvl() + 1);
        if (!next) continue;
        row.wallIds.push_back(wall->GetID());
        // Gold is looked at first, then crystal; points are the fallback.
        if (next->Upgrade_Gold > 0) {
            row.currency = E_PayInfoType::Money;
            row.price += next->Upgrade_Gold;
        } else if (next->Upgrade_Crystal > 0) {
            row.currency = E_PayInfoType::Crystal;
            row.price += next->Upgrade_Crystal;
        } else {
            row.currency = E_PayInfoType::Credit;
            row.price += next->Upgrade_Point;
        }
    }
    return row;
}
