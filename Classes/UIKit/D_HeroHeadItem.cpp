/*
 * Fills a portrait card with a hero, a soldier, a bare quality ground or an empty slot. Each
 * filling replaces the whole `m_shown` record through `show`, which picks the visible canvas and
 * refreshes the parts through `_updateData`; single setters change a field and refresh just what
 * it touches. The switches for stars, level, name and career live outside the record, so they
 * outlast a refill. A part that is off is not updated, so switching it on refreshes it as well.
 * Parts are looked up on the current subject's canvas at each call, so the record must be set
 * before any lookup.
 */
#include "UIKit/D_HeroHeadItem.h"

#include "App/Format.h"
#include "App/HeroImages.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Soldier.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Model/Objects/Hero.h"
#include "UIKit/D_CustomCache.h"
#include "UIKit/D_Label.h"

using namespace engine::actions;

namespace {

// Also the name that the constructor compares with to tell a big card from a small one.
constexpr const char* lg_HeroHeadBig = "HeroHeadBig.xml";

// Binds the seven hero head templates to this cell before any layout is read.
struct CRegist_D_HeroHeadItem : D_CustomRegistration {
    CRegist_D_HeroHeadItem()
        : D_CustomRegistration(&D_HeroHeadItem::createInstance,
                               {lg_HeroHeadBig, "HeroHeadMid.xml", "HeroHeadNorm.xml", "HeroHeadSmal.xml",
                                "HeroHeadNS.xml", "HeroSoliderHeadMid.xml", "HeroSoliderHeadNorm.xml"}) {}
};
// Constructed during static initialisation; the registration happens in its constructor.
const CRegist_D_HeroHeadItem regMeD_HeroHeadItem;

// Used as a format pattern for the level on small cards; big cards show the bare number.
constexpr TextId kLevelText = 193;
// By career, from 1.
constexpr const char* kCareerIcons[] = {"icon/Career/1.png", "icon/Career/2.png", "icon/Career/3.png",
                                        "icon/Career/4.png", "icon/Career/5.png"};
// These values index `kNameColors`, so the order here and there must agree.
enum Quality { kGreen, kBlue, kPurple };
enum Effect { kBlueFrame = 32, kPurpleFrame = 33, kPurplePortrait = 38, kAwakenedFrame = 85 };
constexpr engine::Color3 kNameColors[] = {{113, 247, 86}, {82, 188, 255}, {222, 86, 247}};
constexpr engine::Color3 kAwakenedNameColor{255, 127, 0};
// One pulse lasts 1.5 + 0.7 + 1.5 = 3.7 seconds.
constexpr float kPulseFadeSeconds = 1.5f;
constexpr float kPulseHoldSeconds = 0.7f;

// Zero and negative values give an empty string, which blanks the label: 3 with "%d" gives "3", 0
// gives "".
std::string IfPositive(const std::string& pattern, int value) {
    return value > 0 ? Format(pattern, value) : "";
}

}  // namespace

D_HeroHeadItem::D_HeroHeadItem(int width, int height, const std::string& templateFile)
    : D_Custom(width, height, templateFile), m_big(templateFile == lg_HeroHeadBig) {}

// Effects are started only on big cards, so a small one has none to stop.
D_HeroHeadItem::~D_HeroHeadItem() {
    if (!m_big) return;
    m_frameEffect.Stop();
    m_iconEffect.Stop();
}

D_Custom* D_HeroHeadItem::createInstance(int width, int height, const std::string& templateFile) {
    return engine::make<D_HeroHeadItem>(width, height, templateFile);
}

// Hands on the touch settings but not the shown record; the copy has to be filled separately.
void D_HeroHeadItem::cloneProperty(D_Custom* copy) {
    copy->SetTouchEnable(IsTouchEnable());
    copy->SetZoomEnable(IsZoomEnable());
    if (IsTouchEnable()) copy->SetEvtPriority(TouchPriority::kCanvasChild);
}

// Everything but a soldier uses the hero's canvas, including the empty slot, where it is hidden.
// Lookups are optional because templates may lack a part.
Controls D_HeroHeadItem::parts() {
    return Controls(GetControl(m_shown.soldierId != kNone ? "SoliderCanvas" : "HeroCanvas")).Optional();
}

D_Label* D_HeroHeadItem::GetNameLabel() {
    return parts().FindOptional<D_Label>("NameLabel");
}

// ---- Filling

void D_HeroHeadItem::SetHeroInfo(const T_HeroInfo* info) {
    if (!info) return;
    // Fields not listed fall back to their defaults: level 0, no number, not gray, not selected.
    // Callers set those after filling, not before.
    show({.heroId = info->Id,
          .star = info->Star,
          .maxLevel = info->MaxLvl,
          .awake = info->Awake,
          .career = info->Career,
          .quality = info->Quality,
          .name = GetTextInfo(info->NameID),
          .icon = m_big ? info->Icon_a : info->Icon_s});
}

void D_HeroHeadItem::SetHeroId(int heroId) {
    SetHeroInfo(StaticDB::Instance()->GetHeroInfo(heroId));
}

void D_HeroHeadItem::SetHero(const Hero* hero) {
    if (!hero) return;
    // Must come before the level, which filling resets to 0.
    SetHeroInfo(hero->GetHeroInfo());
    SetLevel(hero->GetLvl());
}

void D_HeroHeadItem::SetSoldierInfo(const T_SoldierInfo* info) {
    if (info) show({.soldierId = info->Id, .maxLevel = info->LevelCount, .icon = m_big ? info->Icon : info->Icon_s});
}

void D_HeroHeadItem::SetSoldierId(int soldierId) {
    SetSoldierInfo(StaticDB::Instance()->GetSoldierInfo(soldierId));
}

void D_HeroHeadItem::ClearItem() {
    // An empty record has no hero, soldier or quality, so `show` leaves just the empty slot
    // visible.
    show({});
}

void D_HeroHeadItem::OnlyShowHeroBg(int quality) {
    // A quality without a hero id is enough to show the hero's canvas.
    show({.quality = quality});
    // These switches stay off for later fillings too, until the screen turns them on; the icon
    // alone is shown again by the next `show`.
    SetStarCanvasVisible(false);
    SetCareerCanvasVisible(false);
    SetLevelCanvasVisible(false);
    SetNameCanvasVisible(false);
    SetHeroIconVisible(false);
}

void D_HeroHeadItem::show(Shown shown) {
    // First, because `parts` reads the soldier id from here to choose the canvas.
    m_shown = std::move(shown);
    outlineLabels(*this);
    const bool soldier = m_shown.soldierId != kNone;
    const bool hero = m_shown.heroId != kNone || m_shown.quality != kNone;
    const Controls cell = Controls(this).Optional();
    cell.SetVisible("SoliderCanvas", soldier);
    cell.SetVisible("HeroCanvas", hero);
    cell.SetVisible("EmpytBkg", !soldier && !hero);

    SetHeroIconVisible(true);
    parts().SetVisible("StarCanvs", m_starsOn);
    parts().SetVisible("NameLabel", m_nameOn);
    // Hidden until `showName`, at the end of the refresh, finds the name switched on and not
    // empty.
    parts().SetVisible("NamePlateImg", false);
    showFoot();
    parts().SetVisible("CareerImg", m_careerOn);
    _updateData(kAllParts);
}

// Bits that share a label lead to one call, so level and number changed together redraw the level
// once.
void D_HeroHeadItem::_updateData(unsigned changed) {
    if (changed & (kStarPart | kAwakePart)) showStars();
    if (changed & kPortraitPart) showPortrait();
    if (changed & (kLevelPart | kMaxLevelPart | kNumberPart)) showLevel();
    if (changed & kNamePart) showName();
    if (changed & kCareerPart) showCareer();
    if (changed & kGrayPart) showGray();
    if (changed & kSelectedPart) parts().SetVisible("SelImg", m_shown.selected);
}

// ---- Single values

void D_HeroHeadItem::SetStar(int star) {
    m_shown.star = star;
    _updateData(kStarPart);
}

void D_HeroHeadItem::SetLevel(int level) {
    m_shown.level = level;
    // A number takes precedence over the level in `showLevel`, so it is dropped here; otherwise
    // the new level would stay hidden behind it.
    m_shown.number = kNone;
    _updateData(kLevelPart | kNumberPart);
}

void D_HeroHeadItem::SetMaxLevel(int level) {
    m_shown.maxLevel = level;
    _updateData(kMaxLevelPart);
}

void D_HeroHeadItem::SetAwake(int awake) {
    m_shown.awake = awake;
    _updateData(kAwakePart);
}

void D_HeroHeadItem::SetCareer(int career) {
    m_shown.career = career;
    _updateData(kCareerPart);
}

void D_HeroHeadItem::SetNumber(int number) {
    m_shown.number = number;
    _updateData(kNumberPart);
}

void D_HeroHeadItem::SetName(const char* name) {
    if (!name) return;
    m_shown.name = name;
    _updateData(kNamePart);
    // On a small card, gaining or losing a name decides whether the level is shown.
    showFoot();
}

void D_HeroHeadItem::SetHeroIconFile(const std::string& file) {
    m_shown.icon = file;
    _updateData(kPortraitPart);
}

void D_HeroHeadItem::SetGray(bool gray) {
    // `exchange` stores the new value and returns the old one, so repeating the same state does no
    // work.
    if (std::exchange(m_shown.gray, gray) != gray) _updateData(kGrayPart);
}

void D_HeroHeadItem::SetSelected(bool selected) {
    if (std::exchange(m_shown.selected, selected) != selected) _updateData(kSelectedPart);
}

// ---- Switches

void D_HeroHeadItem::SetStarCanvasVisible(bool visible) {
    // Stores the switch and applies it in one go. The refresh must follow, as values set while the
    // stars were off were kept but not drawn.
    parts().SetVisible("StarCanvs", m_starsOn = visible);
    _updateData(kStarPart | kAwakePart);
}

void D_HeroHeadItem::SetLevelCanvasVisible(bool visible) {
    m_levelOn = visible;
    showFoot();
    _updateData(kLevelPart | kMaxLevelPart);
}

void D_HeroHeadItem::SetNameCanvasVisible(bool visible) {
    parts().SetVisible("NameLabel", m_nameOn = visible);
    // Needed here because `showName` returns early once the name is off and would leave the plate
    // behind.
    if (!visible) parts().SetVisible("NamePlateImg", false);
    showFoot();
    _updateData(kNamePart);
}

void D_HeroHeadItem::SetCareerCanvasVisible(bool visible) {
    parts().SetVisible("CareerImg", m_careerOn = visible);
    _updateData(kCareerPart);
}

void D_HeroHeadItem::SetHeroIconVisible(bool visible) {
    parts().SetVisible("IconImg", visible);
}

void D_HeroHeadItem::HeroIconRunAction(engine::Action* action) {
    if (D_Image* icon = GetHeroIcon()) icon->runAction(action);
}

void D_HeroHeadItem::HeroIconStopAction(int tag) {
    if (D_Image* icon = GetHeroIcon()) icon->stopActionByTag(tag);
}

void D_HeroHeadItem::HeroIconStopAllAction() {
    if (D_Image* icon = GetHeroIcon()) icon->stopAllActions();
}

// ---- The parts

void D_HeroHeadItem::showStars() {
    if (!m_starsOn) return;
    parts().SetImage("StarCanvs.AwakeImg", GetHeroAwakeResources(m_shown.awake));
    parts().SetText("StarCanvs.StarLabel", IfPositive("%d", m_shown.star));
    showGray();
}

// With the level on, a big card shows it regardless of the name. A small card shows it while the
// name is off or empty, and hides it once a name is on and known.
bool D_HeroHeadItem::levelShown() const {
    return m_levelOn && (m_big || !m_nameOn || m_shown.name.empty());
}

void D_HeroHeadItem::showFoot() {
    parts().SetVisible("LvlCanvs", levelShown());
}

void D_HeroHeadItem::showLevel() {
    if (!m_levelOn) return;
    // A number of 0 still counts and reads "x0", whereas a level of 0 leaves the label blank.
    parts().SetText("LvlCanvs.LvlLabel", m_shown.number >= 0
                                             ? Format("x%d", m_shown.number)
                                             : IfPositive(m_big ? "%d" : GetTextInfo(kLevelText), m_shown.level));
    parts().SetText("LvlCanvs.MaxLvlLabel", IfPositive("%d", m_shown.maxLevel));
}

void D_HeroHeadItem::showName() {
    if (!m_nameOn) return;
    parts().SetText("NameLabel", m_shown.name);
    // The band keeps every quality's name colour readable; it goes with the name.
    parts().SetVisible("NamePlateImg", !m_shown.name.empty());
    // Small cards keep the template's colour. The range test also keeps the index inside
    // `kNameColors`, as the quality is -1 when there is none.
    if (!m_big || m_shown.quality < kGreen || m_shown.quality > kPurple) return;
    const bool awakened = m_shown.quality == kPurple && m_shown.awake > 0;
    parts().SetColor("NameLabel", awakened ? kAwakenedNameColor : kNameColors[m_shown.quality]);
}

// A negative career clears the picture, and 1 to 5 pick an icon: 3 reads index 2,
// "icon/Career/3.png". For 0 or anything above 5 the picture stays as it was.
void D_HeroHeadItem::showCareer() {
    if (!m_careerOn) return;
    const int career = m_shown.career;
    if (career < 0) {
        parts().SetImage("CareerImg", "");
    } else if (career >= 1 && career <= std::ssize(kCareerIcons)) {
        parts().SetImage("CareerImg", kCareerIcons[career - 1]);
    }
    showGray();
}

// Pictures go in before the effects that run on them, and gray comes last so that it covers the
// new pictures.
void D_HeroHeadItem::showPortrait() {
    parts().SetImage("IconImg", m_shown.icon);
    parts().SetImage("HeadBkImg", GetHeroStageFrameResourse(m_shown.quality, m_shown.awake > 0));
    if (m_big) startEffects();
    showGlow();
    showGray();
}

// Both slots are emptied first, so nothing is carried over from the previous subject. Blue gets a
// frame effect; purple gets a frame and a portrait effect; awakened purple gets its own frame
// effect alone. Other qualities get none.
void D_HeroHeadItem::startEffects() {
    m_frameEffect.Stop();
    m_iconEffect.Stop();
    if (!GetHeroIcon() || !GetHeroBg() || m_shown.icon.empty()) return;
    if (m_shown.quality == kBlue) m_frameEffect.Start(kBlueFrame, GetHeroBg());
    if (m_shown.quality != kPurple) return;
    m_frameEffect.Start(m_shown.awake > 0 ? kAwakenedFrame : kPurpleFrame, GetHeroBg());
    if (m_shown.awake <= 0) m_iconEffect.Start(kPurplePortrait, GetHeroIcon());
}

void D_HeroHeadItem::showGlow() {
    D_Image* glow = image("LightImg");
    if (!glow) return;
    // Ends the endless pulse that an awakened purple hero may have left running on this image.
    glow->stopAllActions();
    // Soldiers, bare grounds and empty slots have no hero id and therefore no glow.
    if (m_shown.heroId == kNone) return glow->ClearImage();
    const bool awakened = m_shown.awake > 0;
    // The card's size picks the function, which is then called with quality and awakening.
    parts().SetImage("LightImg",
                     (m_big ? GetHeroStageLightResourse : GetHeroStageLightResourseS)(m_shown.quality, awakened));
    // A pulse stopped halfway through a fade leaves the image partly transparent, so a steady glow
    // needs this reset.
    glow->setOpacity(engine::kOpaque);
    if (m_shown.quality != kPurple || !awakened) return;
    glow->runAction(
        repeatForever(sequence({fadeIn(kPulseFadeSeconds), delay(kPulseHoldSeconds), fadeOut(kPulseFadeSeconds)})));
}

// Also after each new picture, which comes in colour.
void D_HeroHeadItem::showGray() {
    // Passes the flag on in both directions, so clearing gray brings the colours back. Paths that
    // the current canvas lacks are skipped.
    for (const char* path :
         {"CareerImg", "IconImg", "LightImg", "HeadBkImg", "StarCanvs.AwakeImg", "StarCanvs.StarImg"})
        parts().SetGray(path, m_shown.gray);
}
