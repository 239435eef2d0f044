// The feeding guide: the first hero's page read part by part, then a fodder hero fed to it.
#include <algorithm>
#include <ranges>

#include "App/GameLogic.h"
#include "Data/Records/Hero.h"
#include "Guide/PlayerGuide.h"
#include "Guide/StepManager.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Hero/HeroFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr const char* kGuide = "GuideFrameHeroDevour";  // as it is named in reports of a missing target
constexpr uint16_t kFirstHeroKind = 211;
constexpr uint16_t kFodderKind = 503;
constexpr TextId kPickHero{37032};
constexpr TextId kFigures{37033};
constexpr TextId kStars{37034};
constexpr TextId kSkill{37035};
constexpr TextId kSkillUp{37036};
constexpr TextId kPickFodder{37037};
constexpr TextId kFeed{37038};
constexpr const char* kHeroCells[] = {"HeroCanvs_1", "HeroCanvs_2"};

enum Steps {
    kHeroHand = 0,
    kFiguresText = 1,
    kStarsText = 2,
    kSkillText = 3,
    kSkillUpHand = 4,
    kFodderHand = 5,
    kFeedHand = 6,
    kFeeding = 7,
    kCloseHand = 8,
    kClose = 9,  // the hero screen stays, with the fed hero on it
};

// A hero that has eaten carries skill experience; one that has risen a star has eaten long ago.
bool FeedingDone() {
    const auto& heroes = std::views::values(GetMainPlayer()->GetHeroes());
    const bool fed = std::ranges::any_of(heroes, [](const Hero* hero) {
        return hero->GetSkillExp() > 0 || (hero->GetHeroInfo() && hero->GetHeroInfo()->Star > 1);
    });
    return fed || !GetMainPlayer()->IsHaveHeroByBaseID(kFodderKind);
}

HeroFrame& Heroes() {
    return *HeroFrame::Instance();
}

D_Control* InHeroes(std::string_view path) {
    return GuideTarget(kGuide, Heroes().ui(), path);
}

// What the cards over the hero's page leave in sight: the skill, which one of them explains.
constexpr const char* kSkillName = "HeroInfoCanvs.RightCanvs.BaseInfoCanvs.SkillInfoCanvs.NameLabel";
constexpr const char* kSkillBar = "HeroInfoCanvs.RightCanvs.BaseInfoCanvs.SkillInfoCanvs.ProgressExp";
constexpr const char* kSkillWords = "HeroInfoCanvs.RightCanvs.BaseInfoCanvs.SkillInfoCanvs.CommentLabel";
// And over feeding: the hero fed, its skill, the slots that the fodder takes and the list's heading.
constexpr const char* kFedHero = "HeroDevourCanvs.InfoCanvs.HeroCanvs";
constexpr const char* kFedSkill = "HeroDevourCanvs.InfoCanvs.SkillCanvs";
constexpr const char* kFeedSlotsTip = "HeroDevourCanvs.InfoCanvs.SlotsTip";
constexpr const char* kFeedSlots = "HeroDevourCanvs.InfoCanvs.DevourListBox";
constexpr const char* kFodderHead = "HeroDevourCanvs.ChoiceCanvs.ChoiceTip";

// The words of a text, as far as they reach, rather than its whole box.
const engine::Node* WordsOf(std::string_view path) {
    const auto* label = dynamic_cast<const D_Label*>(InHeroes(path));
    return label && label->GetTextNode() ? label->GetTextNode() : label;
}

bool IsKind(const D_Control* cell, uint16_t kind) {
    const Hero* hero = cell && cell->getTag() > 0 ? GetMainPlayer()->GetHeroById(cell->getTag()) : nullptr;
    return hero && hero->GetHeroInfo() && hero->GetHeroInfo()->Id == kind;
}

// The first cell of the hero grid, in its order, that holds the first hero.
D_Control* FirstHeroCell() {
    auto* list = dynamic_cast<D_ListBox*>(InHeroes("HeroMainCanvs.HeroListBoxCanvs.HeroListBox"));
    if (!list) return nullptr;
    list->GotoFirstItem();
    for (int row = 0; row < list->Count(); ++row) {
        for (const char* name : kHeroCells) {
            D_Control* cell = Controls(list->Data(row)).FindOptional(name);
            if (cell && cell->isVisible() && IsKind(cell, kFirstHeroKind)) return cell;
        }
    }
    return nullptr;
}

D_Control* FirstFodderCell() {
    auto* list = dynamic_cast<D_ListBox*>(InHeroes("HeroDevourCanvs.ChoiceCanvs.HeroListBox"));
    for (int row = 0; list && row < list->Count(); ++row) {
        D_Control* cell = GuideTarget(kGuide, list->Data(row), "HeroCanvs");
        if (IsKind(cell, kFodderKind)) return cell;
    }
    return nullptr;
}

}  // namespace

GuideFrameHeroDevour* GuideFrameHeroDevour::m_pThis = nullptr;

GuideFrameHeroDevour* GuideFrameHeroDevour::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameHeroDevour::GuideFrameHeroDevour() : FeatureGuide(GuideSub_HeroDevour) {}

bool GuideFrameHeroDevour::CheckBegin() {
    if (FeedingDone()) {
        StepManager::Instance()->FinishGuideSub(m_guideBit);
        return false;
    }
    if (GameLogic::Instance()->GetState() != E_Game_State::Home || !IsShown(HeroFrame::m_pThis)) return false;
    m_subStep = 0;
    CheckStep();
    Show();
    return IsShow();
}

void GuideFrameHeroDevour::CheckStep() {
    if (!FeedingDone() || m_subStep >= kClose) return;
    _moveTo(kClose);
}

void GuideFrameHeroDevour::_doStep() {
    switch (m_subStep) {
        case kHeroHand: {
            Heroes().ChangeTab(E_HeroFrameTab_Main, false);
            D_Control* cell = FirstHeroCell();
            if (!cell) return Close(true);
            m_hero = GetMainPlayer()->GetHeroById(cell->getTag());
            _text(m_leftBox, kPickHero, cell, true);
            break;
        }
        case kFiguresText:
            Heroes().ShowHeroInfo(m_hero);
            PlayerGuide::Instance()->SetVisible(true, false);
            _text(m_leftBox, kFigures, InHeroes("HeroInfoCanvs.LeftCanvs.AtrCanvs"), false,
                  {InHeroes(kSkillName), InHeroes(kSkillBar), WordsOf(kSkillWords)});
            break;
        case kStarsText:
            // The hero's star and its grade beside it, which the words are about, rather than the whole card.
            _text(m_leftBox, kStars, InHeroes("HeroInfoCanvs.LeftCanvs.HeadCanvs.HeroCanvas.StarCanvs"), false,
                  {InHeroes(kSkillName), InHeroes(kSkillBar), WordsOf(kSkillWords)});
            break;
        case kSkillText:
            // The skill's icon and level, which the words are about, not the talent's beside it: the card stands
            // beside it, not over it, nor over the row of the two icons, nor over the skill's name, level and words.
            _text(m_leftBox, kSkill, InHeroes("HeroInfoCanvs.RightCanvs.BaseInfoCanvs.SkillChangeCanvs.SkillInfoCanvs"),
                  false,
                  {InHeroes("HeroInfoCanvs.RightCanvs.BaseInfoCanvs.SkillChangeCanvs"), InHeroes(kSkillName),
                   InHeroes(kSkillBar), WordsOf(kSkillWords)});
            break;
        case kSkillUpHand:
            PlayerGuide::Instance()->SetVisible(true, false);
            _text(m_leftBox, kSkillUp, InHeroes("HeroInfoCanvs.RightCanvs.BaseInfoCanvs.SkillInfoCanvs.UpgradeCanvs"),
                  true);
            break;
        case kFodderHand: {
            Heroes().ChangeTab(E_HeroFrameTab_Devour, false);
            D_Control* fodder = FirstFodderCell();
            if (!fodder) return Close(true);
            _text(m_leftBox, kPickFodder, fodder, true,
                  {InHeroes(kFedHero), InHeroes(kFedSkill), InHeroes(kFeedSlotsTip), InHeroes(kFeedSlots),
                   InHeroes(kFodderHead)});
            break;
        }
        case kFeedHand:
            if (D_Control* fodder = FirstFodderCell()) Heroes().ClickDevourHeroChoiceList(fodder, true);
            _text(m_leftBox, kFeed, InHeroes("HeroDevourCanvs.InfoCanvs.UpgradeCanvs"), true,
                  {InHeroes(kFedHero), InHeroes(kFedSkill), InHeroes(kFeedSlotsTip), InHeroes(kFeedSlots),
                   InHeroes(kFodderHead)});
            break;
        case kFeeding:
            _closeAll();
            Heroes().DevourHerosGuide();
            return;  // the answer moves the guide on
        case kCloseHand:
            if (!FeedingDone()) return;
            _closeAll();
            _setHand(InHeroes("CloseImg"));
            break;
        default: return Close(true);
    }
    ++m_subStep;
}
