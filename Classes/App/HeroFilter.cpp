#include "App/HeroFilter.h"

#include "App/Format.h"
#include "Data/Records/Hero.h"
#include "Data/StaticDB.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Image.h"

namespace {

constexpr int kGreenQuality = 0;
constexpr int kBlueQuality = 1;
constexpr int kPurpleQuality = 2;

}  // namespace

void ResetHeroFilterButton(D_Control* button) {
    if (button) button->setTag(static_cast<int>(HeroFilterKind::All));
}

void NextHeroFilter(D_Control* button) {
    button->setTag(button->getTag() + 1);
}

HeroFilterKind UpdateHeroFilterButton(D_Canvas* button) {
    if (!button) return HeroFilterKind::All;
    if (button->getTag() < 0 || button->getTag() > static_cast<int>(HeroFilterKind::Green)) button->setTag(0);
    if (auto* picture = dynamic_cast<D_Image*>(button->GetControl("BkgImg"))) {
        picture->SetImage(Format("ui/res/herotag/herotag_%d.png", button->getTag()));
    }
    return static_cast<HeroFilterKind>(button->getTag());
}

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
