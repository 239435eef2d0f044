/*
 * Builds a unit's bars under one holder node, which is hung on the unit's node as a tip. The
 * constructor sizes everything from the node scale, adds the plate and level for a hero, then the
 * optional rage bar and the health bar. The bars themselves hold the current values, so Hp reads
 * back what was last set there. Reveal and Advance share a countdown that hides the health bar of
 * units other than heroes.
 */
#include "Battle/Presentation/UnitBars.h"

#include "App/Format.h"
#include "App/Globals.h"
#include "App/ProgressManager.h"
#include "Engine/Sprite.h"
#include "Model/Objects/Hero.h"
#include "Scene/Maps/AreaBase.h"
#include "Scene/Nodes/NodeManager.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ProgressEx.h"

using engine::Point;
using engine::Rect;
using engine::Size;

namespace {

// The lengths below are in this share of the node scale.
constexpr float kUnit = 0.8f;
constexpr Size kHeroPlate{138, 33};
constexpr Rect kHeroBar{34, 8, 100, 12};
constexpr Rect kLevelBox{3, 0, 26, 33};
constexpr float kLevelFontSize = 13;
constexpr float kRageHeight = 10;
constexpr float kRageLift = 9;
constexpr float kBarHeight = 16;
constexpr float kSoldierBarWidth = 62;
constexpr float kBarWidthPerCell = 30;
constexpr float kFlatBuildingBarWidth = 100;

constexpr engine::Color3 kLevelColor{232, 225, 176};
constexpr float kLevelBorder = 2;
constexpr int kFullRage = 10000;
constexpr float kSecondsInView = 5;
enum Tag { kHpTag = 10, kLevelTag = 11, kRageTag = 20, kHolderTag = 200 };

// A building 3 cells wide gets 3 * 30 = 90, one with no footprint 100, and any other unit 62. The
// caller still multiplies this by the unit.
float BarWidthOf(INode* node, const GameObject& shown) {
    if (shown.GetType() != E_GameObjectType::Building) return kSoldierBarWidth;
    const int cells = FootprintOf(node).width;
    return cells > 0 ? cells * kBarWidthPerCell : kFlatBuildingBarWidth;
}

Rect Scaled(Rect rect, float unit) {
    return {rect.origin.x * unit, rect.origin.y * unit, rect.size.width * unit, rect.size.height * unit};
}

void Place(D_Control* control, Point corner) {
    control->setAnchorPoint({0, 0});
    control->setScale(1);
    control->setPosition(corner);
}

void DressWithTrail(D_ProgressEx* bar, const char* fill, const char* trail) {
    bar->SetDualProgressEnabled(true);
    bar->SetContentImage(D_CtrlImgType::File, fill);
    bar->SetContentImage2(D_CtrlImgType::File, trail);
}

void DressHealth(D_ProgressEx* bar, bool isHero, bool ownSide) {
    if (isHero) {
        DressWithTrail(bar, ownSide ? "ui/res/pro3/pro_hero.png.pvr.ccz" : "ui/res/pro3/pro_hero_enemy.png.pvr.ccz",
                       "ui/res/pro3/pro_hero_yellow.png.pvr.ccz");
        return;
    }
    // Switched off explicitly, since a bar from the pool may have served a hero with the trail on.
    bar->SetDualProgressEnabled(false);
    bar->SetProBackground(D_CtrlImgType::File, "ui/res/pro3/pro_soldier_bkg.png.pvr.ccz");
    bar->SetContentImage(D_CtrlImgType::File,
                         ownSide ? "ui/res/pro3/pro_soldier.png.pvr.ccz" : "ui/res/pro3/pro_soldier_enemy.png.pvr.ccz");
}

}  // namespace

UnitBars::UnitBars(INode* node, const GameObject& shown, bool ownSide, int maxHp, int rage)
    : m_isHero(shown.GetType() == E_GameObjectType::Hero) {
    const float unit = NodeManager::GetInstance()->nodeScaleBase() * kUnit;
    Rect area = Scaled(m_isHero ? kHeroBar : Rect(0, 0, BarWidthOf(node, shown), kBarHeight), unit);
    m_holder->setContentSize(area.size);
    // The plate is larger than the health bar, so this call replaces the holder size set above.
    // The cast to Hero holds because m_isHero comes from the object's type.
    if (m_isHero) addHeroPlate(static_cast<const Hero&>(shown).GetLvl(), unit);

    if (rage >= 0) {
        m_rage = addBar({area.origin, {area.size.width, kRageHeight * unit}}, kRageTag);
        DressWithTrail(m_rage, "ui/res/pro3/pro_hero_power.png.pvr.ccz",
                       "ui/res/pro3/pro_hero_power_yellow.png.pvr.ccz");
        m_rage->SetMaximum(kFullRage);
        m_rage->SetContentValue(rage);
        // Health moves up to make room for rage below it. For a hero, before scaling, rage covers
        // 8 to 18 and health 17 to 29, which overlap by 1 and fit the plate's height of 33.
        area.origin.y += kRageLift * unit;
    }
    m_hp = addBar(area, kHpTag);
    DressHealth(m_hp, m_isHero, ownSide);
    m_hp->SetMaximum(maxHp);
    m_hp->SetContentValue(maxHp);
    // A hero's health shows from the start; any other unit's waits for Reveal.
    m_hp->setVisible(m_isHero);

    m_holder->setTag(kHolderTag);
    node->AddTip(m_holder);
}

UnitBars::~UnitBars() {
    // The bars go back to the pool before the holder, their parent, leaves the unit.
    ProgressManager::Instance()->DestoryEx(m_hp);
    ProgressManager::Instance()->DestoryEx(m_rage);
    m_holder->removeFromParent();
}

void UnitBars::addHeroPlate(int level, float unit) {
    const Rect whole = Scaled({{}, kHeroPlate}, unit);
    m_holder->setContentSize(whole.size);
    if (engine::Sprite* plate = engine::Sprite::fromFile("ui/res/pro3/pro_hero_bkg.png.pvr.ccz")) {
        plate->setAnchorPoint({0, 0});
        // Stretches the picture to the plate's size whatever its own measures. If the file can't
        // be loaded, the level is still shown.
        plate->setScaleX(whole.size.width / plate->getContentSize().width);
        plate->setScaleY(whole.size.height / plate->getContentSize().height);
        m_holder->addChild(plate);
    }

    const Rect box = Scaled(kLevelBox, unit);
    auto* label = engine::make<D_Label>(static_cast<int>(box.size.width), static_cast<int>(box.size.height));
    Place(label, box.origin);
    label->SetBmpFont("font_1.fnt");
    label->SetFontSize(kLevelFontSize * unit + g_FontFixed);
    label->SetColor(kLevelColor);
    label->SetBorderWidth(kLevelBorder);
    label->SetText(Format("%d", level), true);
    m_holder->addChild(label, 0, kLevelTag);
}

D_ProgressEx* UnitBars::addBar(Rect area, int tag) {
    // The size is cut to whole numbers: a soldier's width of 62 at a node scale of 1 is 62 * 0.8 =
    // 49.6 and becomes 49.
    D_ProgressEx* bar =
        ProgressManager::Instance()->CreateEx(static_cast<int>(area.size.width), static_cast<int>(area.size.height));
    // Advance may have hidden this bar while it served another unit, so it is shown again here.
    bar->setVisible(true);
    bar->SetDirection(IsArial() ? D_ProgressDir::Left : D_ProgressDir::Right);
    Place(bar, area.origin);
    m_holder->addChild(bar, 0, tag);
    return bar;
}

int UnitBars::Hp() const {
    return m_hp->GetCurrentValue();
}

void UnitBars::SetHp(int hp) {
    m_hp->SetContentValue(hp);
}

void UnitBars::SetRage(int rage) {
    // A unit built with a negative rage has no such bar, and changes to it are ignored.
    if (m_rage) m_rage->SetContentValue(rage);
}

void UnitBars::AddRage(int delta) {
    if (m_rage) m_rage->ModifyContentValue(delta);
}

void UnitBars::Reveal() {
    m_hp->setVisible(true);
    // Each call starts the 5 seconds afresh. Zero means no countdown, so a hero's bar stays.
    m_secondsToHide = m_isHero ? 0 : kSecondsInView;
}

void UnitBars::Advance(float dt) {
    // The first test keeps a zero countdown from hiding the bar. With 0.02 left and a frame of
    // 0.03, the countdown drops below zero, the bar hides, and later frames do nothing.
    if (m_secondsToHide > 0 && (m_secondsToHide -= dt) <= 0) m_hp->setVisible(false);
}
