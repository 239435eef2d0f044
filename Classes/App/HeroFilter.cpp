/*
 * Keeps the chosen hero filter in the button's own tag, so there is no other state to store or to
 * synchronise. A tap raises the tag, and UpdateHeroFilterButton then brings it back into range,
 * redraws the picture and name, and returns the filter that PassesHeroFilter applies to each hero.
 */
#include "App/HeroFilter.h"

#include "App/Format.h"
#include "Data/Records/Hero.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_Label.h"

namespace {

constexpr int kGreenQuality = 0;
constexpr int kBlueQuality = 1;
constexpr int kPurpleQuality = 2;

// The names of the filters, in the order of their kinds, as the equipment's quality tabs write them.
constexpr TextId kFilterNames[] = {TextId{42022}, TextId{38219}, TextId{34046}, TextId{34045}, TextId{34044}};
constexpr TextId kNoneOfTheKind{34547};
constexpr TextId kNoneFree{174570};
constexpr const char* kName = "FilterName";

// The filter's picture alone does not say what it keeps: a form that leaves room beside its button names the filter
// there.
D_Label* NameOf(const D_Control* button) {
    // The label is a sibling of the button, found through the parent canvas. Forms without one get
    // null, and the callers then skip the name.
    const auto* holder = button ? dynamic_cast<const D_Canvas*>(button->getParent()) : nullptr;
    return holder ? dynamic_cast<D_Label*>(holder->GetControl(kName)) : nullptr;
}

}  // namespace

void ResetHeroFilterButton(D_Control* button) {
    if (button) button->setTag(static_cast<int>(HeroFilterKind::All));
}

// May leave the tag one past Green until UpdateHeroFilterButton runs. The button must not be null.
void NextHeroFilter(D_Control* button) {
    button->setTag(button->getTag() + 1);
}

HeroFilterKind UpdateHeroFilterButton(D_Canvas* button) {
    if (!button) return HeroFilterKind::All;
    // A tap on Green (4) makes the tag 5, which becomes 0, All. This has to come before the
    // picture name, the cast and the look-up in kFilterNames, which need 0 to 4.
    if (button->getTag() < 0 || button->getTag() > static_cast<int>(HeroFilterKind::Green)) button->setTag(0);
    if (auto* picture = dynamic_cast<D_Image*>(button->GetControl("BkgImg"))) {
        picture->SetImage(Format("ui/res/herotag/herotag_%d.png", button->getTag()));
    }
    const auto filter = static_cast<HeroFilterKind>(button->getTag());
    if (D_Label* name = NameOf(button)) name->SetText(GetTextInfo(kFilterNames[static_cast<int>(filter)]));
    return filter;
}

std::string HeroFilterName(const D_Control* button) {
    const D_Label* name = NameOf(button);
    return name ? name->GetText() : std::string();
}

std::string NoHeroLine(HeroFilterKind filter) {
    return GetTextInfo(filter == HeroFilterKind::All ? kNoneFree : kNoneOfTheKind);
}

// A hero without a static record passes only under All. Awakened ignores quality, and Purple
// leaves awakened heroes out: quality 2 with Awake 1 passes under Awakened but not under Purple.
bool PassesHeroFilter(HeroFilterKind filter, uint16_t heroBaseId) {
    const T_HeroInfo* hero = StaticDB::Instance()->GetHeroInfo(heroBaseId);
    switch (filter) {
        case HeroFilterKind::Awakened: return hero && hero->Awake != 0;
        case HeroFilterKind::Purple: return hero && hero->Quality == kPurpleQuality && hero->Awake == 0;
        case HeroFilterKind::Blue: return hero && hero->Quality == kBlueQuality;
        case HeroFilterKind::Green: return hero && hero->Quality == kGreenQuality;
        case HeroFilterKind::All: break;
    }
    return true;
}
