/*
 * Fills the cells for picking a line-up: the heroes on offer and the grid of places already taken.
 * ShowChosenHeroes walks the grid and hands each place to ShowChosenHero, which resets the cell
 * before ShowTalentOf adds the talent. Nothing is stored here; the caller owns the list and the
 * choice.
 */
#include "UI/Battle/HeroChoice.h"

#include "App/Format.h"
#include "Data/Records/HeroGrowth.h"
#include "Data/Records/Skill.h"
#include "Data/StaticDB.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ListBox.h"

namespace {

// Follows the array of slot names, so another name there widens each row and the place arithmetic
// below adapts.
constexpr int kSlotsPerRow = std::size(kChosenSlotNames);

void ShowTalentOf(const Controls& slot, const Hero& hero) {
    const T_TalentInfo* talent = StaticDB::Instance()->GetTalentInfo(hero.GetTalentID());
    const T_SkillInfo* skill = StaticDB::Instance()->GetSkillInfo(hero.GetTalentSkillId());
    // Without either record the cell keeps the hidden icon and blank level that ShowChosenHero has
    // just set.
    if (!talent || !skill) return;
    slot.SetVisible("TalentIconImg", !skill->Icon.empty());
    slot.SetImage("TalentIconImg", skill->Icon);
    slot.SetText("SkillLvl", Format("%d/%d", static_cast<int>(skill->Lvl),
                                    static_cast<int>(StaticDB::Instance()->GetTalentMaxLvl(talent->Mark))));
}

void ShowChosenHero(const Controls& slot, Hero* hero) {
    slot.Root()->SetTouchEnable(hero != nullptr);
    slot.Root()->setTag(hero ? static_cast<int>(hero->GetID()) : 0);
    slot.SetVisible("BkImg", hero == nullptr);
    slot.SetVisible("HeroHead", hero != nullptr);
    // Cleared first because cells are filled again and again, and a talent that cannot be shown
    // must not leave the previous hero's icon or level behind.
    slot.SetVisible("TalentIconImg", false);
    slot.SetVisible("SkillLvl", hero != nullptr);
    slot.SetText("SkillLvl", "");
    if (!hero) return;
    if (auto* head = slot.Find<D_HeroHeadItem>("HeroHead")) {
        head->SetHero(hero);
        head->SetLevelCanvasVisible(true);
    }
    ShowTalentOf(slot, *hero);
}

}  // namespace

const T_HeroInfo* InfoOf(const Hero* hero) {
    // The hero keeps its kind's record, looked up in the same table whenever its kind is set.
    return hero ? hero->GetHeroInfo() : nullptr;
}

Hero* OwnHero(int heroId) {
    // Zero and negative ids mean no hero and are stopped before the cast, which would turn -1 into
    // 4294967295.
    return heroId > 0 ? GetMainPlayer()->GetHeroById(static_cast<uint32_t>(heroId)) : nullptr;
}

void ShowHeroToPick(const Controls& row, Hero* hero, bool chosen) {
    if (auto* head = row.Find<D_HeroHeadItem>("HeroCanvs.HeroHead")) {
        head->SetHero(hero);
        head->SetStarCanvasVisible(true);
        head->SetLevelCanvasVisible(true);
        head->SetCareerCanvasVisible(true);
    }
    row.SetVisible("HeroCanvs.selectedImg", chosen);
}

void ShowChosenHeroes(D_ListBox& list, const std::vector<Hero*>& chosen) {
    // Covers at most 10 * 2 = 20 places and stops at the rows the list already has, adding none.
    // Place 5 is row 5 / 2 = 2 and name 5 % 2 = 1, the right-hand index of the third row.
    for (int place = 0; place < kChosenSlotRows * kSlotsPerRow && place / kSlotsPerRow < list.Count(); ++place) {
        const Controls slot = Controls(list.Data(place / kSlotsPerRow)).In(kChosenSlotNames[place % kSlotsPerRow]);
        if (!slot) continue;
        // Places past the end of the choice are emptied, as is a place whose entry is null.
        ShowChosenHero(slot, place < std::ssize(chosen) ? chosen[place] : nullptr);
    }
}
