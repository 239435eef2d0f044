/*
 * Shared helpers for screens that deal with talents. One group follows a talent id to its skill
 * record and writes the name, icon and level from it. The other lists the heroes who can fight,
 * draws them as cells and marks the chosen one. ShowTalentHeroCell and MarkTalentHero depend on
 * each other through the cell's tag, which holds the hero's id.
 */
#include "UI/Hero/TalentLook.h"

#include <algorithm>
#include <ranges>

#include "App/Format.h"
#include "Data/Records/Hero.h"
#include "Data/Records/HeroGrowth.h"
#include "Data/Records/Skill.h"
#include "Data/StaticDB.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "UI/Hero/HeroFrame.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ListBox.h"

// Gives null for an id of zero or below, for an unknown talent and for a talent without a skill
// record, so callers have to test the result.
const T_SkillInfo* TalentSkill(int talentId) {
    const T_TalentInfo* talent = talentId > 0 ? StaticDB::Instance()->GetTalentInfo(static_cast<uint16_t>(talentId)) : nullptr;
    return talent ? StaticDB::Instance()->GetSkillInfo(talent->SkillID) : nullptr;
}

int TalentLevel(int talentId) {
    const T_SkillInfo* skill = TalentSkill(talentId);
    return skill ? skill->Lvl : 0;
}

// The top level is looked up by the talent's Mark, not by its id. An unknown talent gives 0, so
// TalentLevels writes "0/0" for it.
int TalentTopLevel(int talentId) {
    const T_TalentInfo* talent = talentId > 0 ? StaticDB::Instance()->GetTalentInfo(static_cast<uint16_t>(talentId)) : nullptr;
    return talent ? StaticDB::Instance()->GetTalentMaxLvl(talent->Mark) : 0;
}

std::string TalentLevels(int talentId) {
    return Format("%d/%d", TalentLevel(talentId), TalentTopLevel(talentId));
}

// Without a skill every field is blanked, so that a reused panel does not keep the previous
// talent.
void ShowTalent(const Controls& panel, int talentId) {
    const T_SkillInfo* skill = TalentSkill(talentId);
    panel.SetImage("IconImg", skill ? skill->Icon : "");
    panel.SetText("NameLabel", skill ? GetTextInfo(skill->NameId) : "");
    panel.SetText("CommentLabel", skill ? GetTextInfo(skill->TextId) : "");
    panel.SetText("SkillLvl", skill ? TalentLevels(talentId) : "");
}

std::vector<Hero*> TalentHeroes() {
    std::vector<Hero*> heroes;
    for (Hero* hero : std::views::values(GetMainPlayer()->GetHeroes()))
        if (hero->GetHeroInfo() && !hero->GetHeroInfo()->UnFight) heroes.push_back(hero);
    // A stable sort keeps heroes that SortHero ranks equal in the order in which the player's
    // collection gave them.
    std::ranges::stable_sort(heroes, SortHero);
    return heroes;
}

// Falls back to the first hero of the list when the id is not in it, for instance 0; null comes
// back only for an empty list.
Hero* TalentHeroOr(int heroId, const std::vector<Hero*>& heroes) {
    const auto found = std::ranges::find_if(heroes, [&](const Hero* hero) { return static_cast<int>(hero->GetID()) == heroId; });
    if (found != heroes.end()) return *found;
    return heroes.empty() ? nullptr : heroes.front();
}

void BackToHeroScreen(FormBase* from, Hero* hero) {
    HeroFrame* heroes = HeroFrame::Instance();
    // A particular hero can be shown only when the hero screen already has its frame; otherwise
    // the screen is just brought up.
    if (hero && heroes->GetFrame()) {
        from->Close(false);
        heroes->ShowFrame(0);
        heroes->ShowHeroInfo(hero);
        return;
    }
    heroes->GetFrame() ? heroes->ShowFrame(0) : heroes->Show();
}

D_Control* ShowTalentHeroCell(const Controls& row, Hero& hero, bool current) {
    D_Control* cell = row.Find("HeroCanvs");
    cell->setTag(static_cast<int>(hero.GetID()));
    if (auto* head = row.FindOptional<D_HeroHeadItem>("HeroCanvs.HeadCanvs")) {
        head->SetHero(&hero);
        head->SetStar(hero.GetHeroInfo()->Star);
        head->SetLevelCanvasVisible(true);
        head->SetStarCanvasVisible(true);
        head->SetSelected(current);
    }
    return cell;
}

// Moves the selection mark on the existing rows without refilling the list. An id that matches no
// row clears every mark.
void MarkTalentHero(D_ListBox& list, int heroId) {
    for (int index = 0; index < list.Count(); ++index) {
        const Controls row(static_cast<D_Control*>(list.Data(index)));
        if (auto* head = row.FindOptional<D_HeroHeadItem>("HeroCanvs.HeadCanvs"))
            head->SetSelected(row.Find("HeroCanvs")->getTag() == heroId);
    }
}
