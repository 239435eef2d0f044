/*
 * Reads soldier records from StaticDB and writes texts, pictures and tags into a page's controls,
 * keeping nothing here between calls. The controls' tags hold the state instead: ShowTypes stores
 * the attack and armour types on their pictures and the percentages in the caller's map, and
 * TypeWords later turns a tapped picture's tag and that map into words for PopUp. The arrow's tag
 * says which half of the figures is up, so ToggleAttributeHalf changes it before ShowAttributeHalf
 * redraws.
 */
#include "UI/City/SoldierPages.h"

#include <cmath>
#include <tuple>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/TimeUtil.h"
#include "Battle/Simulation/ParaManager.h"
#include "Data/Records/Soldier.h"
#include "Data/StaticDB.h"
#include "Model/Player.h"
#include "UI/Hero/HeroFigures.h"
#include "UIKit/PopIn.h"

namespace soldier_page {
namespace {

constexpr TextId kNeeds{60501};
constexpr TextId kAccuracy{34570}, kDodge{34571}, kCritical{34572}, kCriticalDamage{34573}, kTenacity{34574};
// Offset adds a number from the records to such a base, so attack type 2 reads text 60102. Armour
// 5 reads 60110, which is also the base of kAgainstArmour, but that one is read from armour 1 up,
// so the two ranges do not meet.
constexpr TextId kBlowNames{60100};
constexpr TextId kArmourNames{60105};
constexpr TextId kAgainstArmour{60110};
constexpr TextId kTargetNames{60121};
constexpr TextId kLayerNames{60130};
constexpr TextId kBlowIs{60134};
constexpr TextId kArmourIs{60135};
constexpr TextId kFavourite{60204};
constexpr TextId kHits{60205};
constexpr TextId kSpace{60206};
constexpr TextId kTrainingTime{60207};
constexpr TextId kMoveSpeed{60208};

// TypeWords compares a tapped control's name with these two, and BindPictures in the header binds
// the same names, so the spellings have to agree.
constexpr const char* kAttackType = "ImageAttackType";
constexpr const char* kArmourType = "ImageDenfenseType";
// The tag of the arrow says which half of the figures is shown.
constexpr int kFirstHalf = 0;
constexpr int kSecondHalf = 1;

TextId Offset(TextId base, int by) {
    return base + by;
}

}  // namespace

std::string RatioPicture(int armour) {
    return Format("ImageAttackRatio_%d", armour);
}

const T_SoldierInfo* Info(int soldierId) {
    return StaticDB::Instance()->GetSoldierInfo(static_cast<uint16_t>(soldierId));
}

const T_SoldierLvlInfo* LevelNow(int soldierId) {
    return StaticDB::Instance()->GetSoldierLvlInfo(static_cast<uint8_t>(soldierId),
                                                   GetMainPlayer()->GetSoldierLevel(soldierId));
}

// Each rating as the share it gives a blow, as the hero screens count it: a bare rating says nothing to a player.
void ShowMinorFigures(Controls second, const T_SoldierLvlInfo& level) {
    // The ratings go in by position, in an order unlike that of the rows below. The row named
    // Roquet shows accuracy, and the one named Hit shows critical damage.
    const MinorFigureWords shares =
        MinorFigureSharesOf(level.Tenacity, level.Hit_DMG, level.Crit, level.Dodge, level.Roquet);
    // Each entry refers to a string inside `shares`, which therefore has to outlive the loop.
    const std::tuple<const char*, const char*, TextId, const std::string&> figures[] = {
        {"RoquetName", "RoquetNumLabel", kAccuracy, shares.accuracy},
        {"DodgeName", "DodgeNumLabel", kDodge, shares.dodge},
        {"CritName", "CritNumLabel", kCritical, shares.critical},
        {"HitName", "HitNumLabel", kCriticalDamage, shares.criticalDamage},
        {"TenacityName", "TenacityNumLabel", kTenacity, shares.tenacity},
    };
    for (const auto& [name, value, caption, share] : figures) {
        second.SetTextId(name, caption);
        second.SetText(value, share);
    }
}

// A kind the tables lack leaves the name empty, and the level is still written.
std::string Requirement(const SoldierDepend& need) {
    const T_SoldierInfo* other = StaticDB::Instance()->GetSoldierInfo(static_cast<uint16_t>(need.SoldierId));
    return Format(GetTextInfo(kNeeds), other ? GetTextInfo(other->NameId) : std::string(), need.Level);
}

std::vector<Figure> Figures(const T_SoldierInfo& soldier, const T_SoldierLvlInfo& level) {
    return {
        {kFavourite, GetTextInfo(Offset(kTargetNames, soldier.Attack_Favorite))},
        {kHits, GetTextInfo(Offset(kLayerNames, soldier.Attack_Target))},
        {kSpace, Format("%d", soldier.Space)},
        {kTrainingTime, FormateSeconds(level.BuildTime)},
        {kMoveSpeed, StrideText(soldier.Move_Speed)},
    };
}

void ShowFigures(Controls list, const std::vector<Figure>& figures) {
    list.FillList("DefenseListBox", figures, [](Controls row, const Figure& figure) {
        row.SetTextId("ItemTypeLabel", figure.name);
        row.SetText("ItemValueLabel", figure.value);
    });
}

void ShowTypes(Controls frame, const T_SoldierInfo& soldier, std::map<int, int>& ratios) {
    const Controls left = frame.In(kLeft);
    left.SetImage(kAttackType, Format("ui/res/soldier/attack_type_%d.png", soldier.Attack_Type));
    left.SetTag(kAttackType, soldier.Attack_Type);
    left.SetImage(kArmourType, Format("ui/res/soldier/denfense_type_%d.png", soldier.Defense_Type));
    left.SetTag(kArmourType, soldier.Defense_Type);
    ratios.clear();
    for (int armour = 1; armour <= kRatioCount; ++armour) {
        // The cast drops the fraction, so a ratio of 0.755 is kept and shown as 75. The label and
        // the pop-up read the same whole number and cannot disagree.
        ratios[armour] = static_cast<int>(ParaManager::Instance()->GetAttackRatio(soldier.Attack_Type, armour) * 100);
        // Each armour's picture carries the share of the blow that it lets through.
        frame.In(kRatios).SetText(Format("LabelAttackRatio_%d", armour), Format("%d%%", ratios[armour]));
    }
}

void ShowAttributeHalf(Controls frame) {
    const Controls half = frame.In(kLeft).In("AtrCanvs");
    D_Control* arrow = half.Find("AtrNextImg");
    if (!arrow) return;
    const bool second = arrow->getTag() == kSecondHalf;
    half.SetVisible("AtrCanvs_1", !second);
    half.SetVisible("AtrCanvs_2", second);
    arrow->setRotation(second ? 180.f : 0.f);
}

void ToggleAttributeHalf(Controls frame) {
    D_Control* arrow = frame.In(kLeft).In("AtrCanvs").Find("AtrNextImg");
    if (!arrow) return;
    arrow->setTag(arrow->getTag() == kSecondHalf ? kFirstHalf : kSecondHalf);
    ShowAttributeHalf(frame);
}

std::string TypeWords(const D_Control* picture, const std::map<int, int>& ratios) {
    const int tag = picture->getTag();
    // The name has to be tested first, since the tag alone is ambiguous: 2 is an attack type on
    // one picture, an armour type on another and the armour struck on a ratio picture.
    if (picture->GetName() == kAttackType) return Format(GetTextInfo(kBlowIs), GetTextInfo(Offset(kBlowNames, tag)));
    if (picture->GetName() == kArmourType)
        return Format(GetTextInfo(kArmourIs), GetTextInfo(Offset(kArmourNames, tag)));
    const auto percent = ratios.find(tag);
    return Format(GetTextInfo(Offset(kAgainstArmour, tag)), percent == ratios.end() ? 0 : percent->second);
}

void PopUp(Controls frame, const D_Control* beside, const std::string& words, bool pulse) {
    D_Control* pop = frame.Find("CanvasPop");
    if (!pop || !beside) return;
    frame.In("CanvasPop").SetText("Label", words);
    const engine::Point world = beside->convertToWorldSpace(engine::Point(0, 0));
    // A control 80 wide and a pop-up 200 wide give a sideways shift of 20 - 100 = -80. The
    // position goes through world space because the two controls may have different parents.
    const engine::Point shift(beside->Width() / 4.f - pop->Width() / 2.f, beside->Height() / 2.f);
    pop->setPosition(pop->getParent()->convertToNodeSpace(world) + shift);
    pop->setVisible(true);
    if (pulse) return PopIn(pop);
    // A pulse from an earlier call may still be running, so it is stopped and the full scale
    // restored.
    pop->stopAllActions();
    pop->setScale(1);
}

}  // namespace soldier_page
