/*
 * Reads a guild war's challenge count from the settings and the player's own data, offers an item
 * that restores used challenges, and draws guild banners. The caller owns the two effect handles,
 * so the glow can be replaced or stopped later.
 */
#include "UI/Guild/GuildBattleParts.h"

#include <string>
#include <vector>

#include "Data/Records/Guild.h"
#include "Data/StaticDB.h"
#include "Model/CItemMgr.h"
#include "Model/FunctionHelp.h"
#include "Model/Player.h"
#include "Model/Player/GuildBattle.h"
#include "Scene/Effects/UIEffectPlayer.h"
#include "UIKit/Controls.h"
#include "UIKit/FormBase.h"

namespace guild_battle {

namespace {

// Paired by index with the two handles a caller passes in, so both arrays must keep the same
// length.
constexpr int kBannerEffects[] = {22, 23};

}  // namespace

int ChallengeLimit() {
    return StaticDB::Instance()->GetConsortiaSettings().BattleNumberMax;
}

int ChallengesUsed() {
    return GetMainPlayer()->GetConsortiaBattle().info.wins;
}

bool MayAddChallenges() {
    return GetMainPlayer()->IsConsortiaBattleValid() && ChallengesUsed() >= 1 &&
           CItemMgr::Instance()->CanUseItem(kChallengeItem) != 0;
}

void AddChallenges(FormBase* owner) {
    FunctionHelp::WantToDo(FHELP_TYPE::AlertUseItem, std::vector<int>{-1, kChallengeItem, 1}, owner);
    GetMainPlayer()->RecoverConsortiaBattleTime();
}

// Each handle is reset after stopping, so a second call finds nothing to stop.
void StopEffects(int (&effects)[2]) {
    for (int& effect : effects) {
        if (effect != UIEffectPlayer::kNotPlayed) UIEffectPlayer::GetInstance()->StopEffect(effect);
        effect = UIEffectPlayer::kNotPlayed;
    }
}

bool ShowBanner(const Controls& view, std::string_view path, int bannerId, int (&effects)[2]) {
    // Comes before the lookup, so an unknown banner or one without a gem price leaves no old glow
    // behind.
    StopEffects(effects);
    const T_CorpsBannerInfo* banner = StaticDB::Instance()->GetCorpsBannerInfo(bannerId);
    view.SetVisible(path, banner != nullptr);
    if (!banner) return false;
    view.SetImage(path, banner->ImageIcon);
    if (banner->Cash > 0)
        for (size_t i = 0; i < std::size(effects); ++i)
            effects[i] = UIEffectPlayer::GetInstance()->PlayEffect(kBannerEffects[i], view.Find(path));
    return true;
}

}  // namespace guild_battle
