// The promotion page of the hero screen: the hero beside what it becomes at its next star, the requirements, and the
// promote button.
#include "App/Format.h"
#include "App/HeroImages.h"
#include "Data/Records/Hero.h"
#include "Data/StaticDB.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/NetCenter/Hero.h"
#include "UI/Hero/HeroFigures.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/Prices.h"

namespace {

constexpr TextId kGrade{34071};
constexpr TextId kAttack{1007};
constexpr TextId kLife{1001};
constexpr TextId kAttackSpeed{34120};
constexpr TextId kMoveSpeed{34034};
constexpr TextId kConsume{34122};
// What each requirement asks: a price to pay, or a figure only to have.
constexpr TextId kGoldName{173918};
constexpr TextId kHonourName{173919};
constexpr TextId kCampaignStars{173917};
constexpr TextId kPromote{1805};
constexpr TextId kUnmet{31229};

constexpr int kFineGlow = 32;
constexpr int kAwakenedGlow = 85;
constexpr int kTopGlow = 33;
constexpr int kTopSparkle = 38;
// Both effects run together on the star of the current column. The loop that starts them in
// _promotion_setCurHeroInfo counts to two, so a longer list here needs that loop and the slots of
// m_promotionStarEffects to grow with it.
constexpr int kStarEffects[] = {17, 18};
constexpr int kPromoteBurst = 52;
// These two tags carry the verdict from the page to the tap: _promotion_setCurHeroInfo writes one
// of them on the promote button and _promotionClick reads it back instead of checking honour,
// stars and level again.
constexpr int kPromotable = 0;
constexpr int kUnmetTag = -1;

constexpr const char* kPromotion = "HeroPromotionCanvs";
constexpr const char* kAtr = "HeroPromotionCanvs.InfoCanvs.AtrCanvs";
constexpr const char* kTerms = "HeroPromotionCanvs.InfoCanvs.TermCanvs";
constexpr const char* kHead = "HeroPromotionCanvs.InfoCanvs.HeroCanvs";

}  // namespace

void HeroFrame::_promotionInitUI() {
    OverShade(ui().OnClick(std::string(kTerms) + ".UpgradeCanvs", this, &HeroFrame::_promotionClick));
    ui().SetVisible(kPromotion, false);
}

void HeroFrame::_promotionSetText() {
    const Controls atr = ui().In(kAtr);
    atr.SetTextId("GradeCanvs.Label", kGrade);
    atr.SetTextId("AttackCanvs.Label", kAttack);
    atr.SetTextId("LifeCanvs.Label", kLife);
    atr.SetTextId("AtkSpeedCanvs.Label", kAttackSpeed);
    atr.SetTextId("MoveSpeedCanvs.Label", kMoveSpeed);
    const Controls terms = ui().In(kTerms);
    terms.SetTextId("Consume", kConsume);
    terms.SetTextId("MoneyName", kGoldName);
    terms.SetTextId("HonorName", kHonourName);
    terms.SetTextId("StarName", kCampaignStars);
    terms.SetTextId("UpgradeCanvs.Label", kPromote);
}

// Returns false and leaves the screen as it is when there is no current hero or the hero has no
// record. It only turns the page on; the figures come from _promotion_setCurHeroInfo.
bool HeroFrame::_showPromotionPage() {
    if (!m_curHero || !m_curHero->GetHeroInfo()) return false;
    ui().SetVisible("BackImg", true);
    ui().SetVisible(kPromotion, true);
    return true;
}

void HeroFrame::_hidePromotionPage() {
    _stopPromotionEffects();
    ui().SetVisible(kPromotion, false);
}

void HeroFrame::_stopPromotionEffects() {
    for (EffectSlot& effect : m_promotionHeadEffects) effect.Stop();
    for (EffectSlot& effect : m_promotionStarEffects) effect.Stop();
}

// Fills the "Cur" labels from the hero's present record, the "New" labels from the record that
// NextID names, and then the requirements. The old effects stop before the null check, so a page
// left without a hero keeps no glow from the one shown before.
void HeroFrame::_promotion_setCurHeroInfo() {
    _stopPromotionEffects();
    if (!m_curHero || !m_curHero->GetHeroInfo()) return;
    const Hero& hero = *m_curHero;
    const T_HeroInfo& info = *hero.GetHeroInfo();
    if (auto* head = ui().FindOptional<D_HeroHeadItem>(kHead)) {
        head->SetHeroInfo(&info);
        head->SetName(GetTextInfo(info.NameID).c_str());
        head->SetLevel(hero.GetLvl());
        head->SetNameCanvasVisible(true);
        head->SetLevelCanvasVisible(true);
        head->SetStarCanvasVisible(true);
        head->SetCareerCanvasVisible(false);
        // The order of these tests matters: an awakened top hero also passes the plain top test,
        // so the awakened case has to come first. Qualities other than rare and top get no effect.
        if (info.Quality == kHeroQualityRare) {
            m_promotionHeadEffects[0].Start(kFineGlow, head->GetHeroBg());
        } else if (info.Quality == kHeroQualityTop && info.Awake > 0) {
            m_promotionHeadEffects[0].Start(kAwakenedGlow, head->GetHeroBg());
        } else if (info.Quality == kHeroQualityTop) {
            m_promotionHeadEffects[0].Start(kTopGlow, head->GetHeroBg());
            m_promotionHeadEffects[1].Start(kTopSparkle, head->GetHeroIcon());
        }
    }

    const Controls atr = ui().In(kAtr);
    atr.SetImage("StarCanvs.CurAwakeImg", GetHeroAwakeResources(info.Awake));
    atr.SetVisible("StarCanvs.CurAwakeImg", info.Awake > 0);
    atr.SetNumber("StarCanvs.CurNum", info.Star);
    // The same jewel bonus goes into the present and the next figures, so the difference between
    // the two columns comes from the promotion alone.
    const JewelBonus bonus = JewelBonusOf(hero);
    atr.SetText("GradeCanvs.CurNum", Format("%d/%d", hero.GetLvl(), static_cast<int>(info.MaxLvl)));
    atr.SetCount("AttackCanvs.CurNum", hero.GetAttack() + bonus.attack);
    atr.SetCount("LifeCanvs.CurNum", hero.GetMaxHP() + bonus.hp);
    atr.SetText("AtkSpeedCanvs.CurNum", AttackSpeedText(info));
    atr.SetText("MoveSpeedCanvs.CurNum", MoveSpeedText(info));

    const Controls terms = ui().In(kTerms);
    // A NextID of zero and a NextID without a record end the same way: the "New" labels and the
    // needs are emptied, the button is disabled, and the return below skips everything that reads
    // next.
    const T_HeroInfo* next = info.NextID ? StaticDB::Instance()->GetHeroInfo(info.NextID) : nullptr;
    if (!next) {
        atr.SetVisible("StarCanvs.NewAwakeImg", false);
        for (const char* label : {"StarCanvs.NewNum", "GradeCanvs.NewNum", "AttackCanvs.NewNum", "LifeCanvs.NewNum",
                                  "AtkSpeedCanvs.NewNum", "MoveSpeedCanvs.NewNum"})
            atr.SetText(label, "");
        for (const char* label : {"MoneyLabel", "HonorLabel", "StarLabel"}) terms.SetText(label, "");
        terms.SetEnabled("UpgradeCanvs", false);
        terms.SetGray("UpgradeCanvs.BkgImg", true);
        return;
    }
    // The same controls serve one hero after another, so this undoes the disabled, grey button
    // that a hero without a next star leaves behind.
    terms.SetEnabled("UpgradeCanvs", true);
    terms.SetGray("UpgradeCanvs.BkgImg", false);
    atr.SetImage("StarCanvs.NewAwakeImg", GetHeroAwakeResources(next->Awake));
    atr.SetVisible("StarCanvs.NewAwakeImg", next->Awake > 0);
    atr.SetNumber("StarCanvs.NewNum", next->Star);
    // Growth counts from level 1, so a hero at level 20 has grown 19 times. With a next base
    // attack of 100 and a growth of 5, the label shows 100 + 19 * 5 = 195 plus the jewel bonus.
    // The preview keeps the hero's present level.
    const int grown = hero.GetLvl() - 1;
    atr.SetText("GradeCanvs.NewNum", Format("%d/%d", hero.GetLvl(), static_cast<int>(next->MaxLvl)));
    atr.SetCount("AttackCanvs.NewNum", next->Attack + grown * next->Attack_Grow + bonus.attack);
    atr.SetCount("LifeCanvs.NewNum", next->HP + grown * next->HP_Grow + bonus.hp);
    atr.SetText("AtkSpeedCanvs.NewNum", AttackSpeedText(*next));
    atr.SetText("MoveSpeedCanvs.NewNum", MoveSpeedText(*next));

    const Player& player = *GetMainPlayer();
    // The result for gold is not kept, unlike the two below: a lack of gold does not mark the
    // button as unmet, because _promotionClick answers it with the pay alert.
    ShowNeed(terms, "MoneyLabel", info.NeedGold, player.GetMoney());
    const bool honour = ShowNeed(terms, "HonorLabel", info.NeedHonor, player.GetHonorPoint());
    const bool stars = ShowNeed(terms, "StarLabel", info.DungeonStar, player.GetDungensStarSum());
    const bool level = hero.GetLvl() >= info.MaxLvl;
    // Below the highest level the button greys but still answers, to say why it cannot promote.
    if (!level) {
        terms.SetGray("UpgradeCanvs.BkgImg", true);
    } else {
        D_Control* star = atr.Find("StarCanvs.CurImg");
        for (int index = 0; index < 2; ++index) m_promotionStarEffects[index].Start(kStarEffects[index], star);
    }
    // One missing condition is enough for the unmet tag. A hero at level 30 of 30 with enough
    // honour but too few campaign stars gets kUnmetTag, although the button is not grey.
    terms.Find("UpgradeCanvs")->setTag(honour && stars && level ? kPromotable : kUnmetTag);
}

// The checks run from the tag to the gold: an unmet requirement gives a toast, a lack of gold
// opens the pay alert with the hero's id, and the request goes out when both are passed.
void HeroFrame::_promotionClick() {
    PlayClick();
    if (!m_curHero || !m_curHero->GetHeroInfo()) return;
    if (ui().In(kTerms).Find("UpgradeCanvs")->getTag() == kUnmetTag) return Toast(kUnmet);
    const T_HeroInfo& info = *m_curHero->GetHeroInfo();
    const int heroId = static_cast<int>(m_curHero->GetID());
    if (GetMainPlayer()->GetMoney() < info.NeedGold)
        return PayAlertFrame::DoPay(E_PayInfoType::Money, info.NeedGold, E_PayAlertType::UpgradeHeroStar, {heroId},
                                    this);
    RequestUpgradeHeroStar(heroId);
    // The burst starts as soon as the request has been made and does not depend on its answer.
    if (auto* head = ui().FindOptional<D_HeroHeadItem>(kHead))
        m_promotionTapEffect.Restart(kPromoteBurst, head->GetHeroIcon());
}
