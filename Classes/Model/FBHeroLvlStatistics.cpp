/*
 * Counts the main player's heroes by the highest level band each one reaches, then hands the
 * counts out as notifications, one band per Update, until none are left.
 */
#include "Model/FBHeroLvlStatistics.h"

#include <algorithm>
#include <ranges>

#include "App/CmdMgr.h"
#include "App/Format.h"
#include "App/Globals.h"
#include "App/TimeUtil.h"
#include "App/UserSettings.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"

namespace {

constexpr int kBands[] = {200, 180, 160, 130, 100};  // the level at which each begins

bool LoggedInTodayBefore() {
    if (g_nLoginTime == 0) return false;
    const std::tm login = ConvertSecondToTm(g_nLoginTime);
    const std::tm today = ConvertSecondToTm(GetMainPlayer()->GetServerTimeLong());
    return login.tm_mon == today.tm_mon && login.tm_mday == today.tm_mday;
}

}  // namespace

void FBHeroLvlStatistics::Collect() {
    // The flag is set even when the day check ends the call, so later calls do nothing until
    // Reset.
    if (std::exchange(m_collected, true) || LoggedInTodayBefore()) return;
    SaveLocalFile();
    for (const Hero* hero : std::views::values(GetMainPlayer()->GetHeroes())) {
        // The bands run from high to low, so the first match is the highest: level 170 fails 200
        // and 180 and counts under 160. A hero below 100 is not counted.
        const int* band = std::ranges::find_if(kBands, [hero](int level) { return hero->GetLvl() >= level; });
        if (band != std::end(kBands)) ++m_heroesByBand[*band];
    }
}

void FBHeroLvlStatistics::Update() {
    if (m_heroesByBand.empty()) return;
    // The map is sorted by band, and extract also removes the entry, so the next call posts the
    // next higher band.
    const auto lowest = m_heroesByBand.extract(m_heroesByBand.begin());
    NC::Notify(NC::Cmd::HeroLevelStatistics, Format("fb_level:%d&fb_num_items:%d", lowest.key(), lowest.mapped()));
}
