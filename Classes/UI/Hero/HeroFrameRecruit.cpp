// The recruit pages of the hero screen: the buttons of the grid page, the list of four offers, and the page that
// draws and reveals the heroes.
#include <algorithm>
#include <map>

#include "App/AudioManager.h"
#include "App/Format.h"
#include "App/Settings.h"
#include "App/TimeUtil.h"
#include "App/UserSettings.h"
#include "Data/Lookup.h"
#include "Data/Records/Building.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Item.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Engine/ParticleSystem.h"
#include "Guide/StepManager.h"
#include "Model/CItemMgr.h"
#include "Model/FunctionHelp.h"
#include "Model/Player.h"
#include "Model/Player/Heroes.h"
#include "Net/Messages/Hero.h"
#include "Net/Messages/Item.h"
#include "UI/City/BagFrame.h"
#include "UI/Hero/HeroClipFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Social/HalvexShareFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/CurrencyIcons.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/LabelUtils.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/Prices.h"
#include "UIKit/WayLook.h"

namespace {

constexpr TextId kRecruit{34089};
constexpr TextId kByGems{34091};
constexpr TextId kByHonor{34090};
constexpr TextId kByFragments{34092};
constexpr TextId kMethodOn{34466};
constexpr TextId kMethodOff{34471};
constexpr TextId kMethodTipOn{845};
constexpr TextId kMethodTipOff{846};
constexpr TextId kArriveAsCards{817};
constexpr TextId kArriveAsHeroes{816};
constexpr TextId kFreeDraws{797};
constexpr TextId kCrystalPicks{31905};
constexpr TextId kFreeAgainIn{42070};
constexpr TextId kRainbowGains{34773};
constexpr TextId kRuneDraw{34776};
constexpr TextId kRainbowHero{34774};
constexpr TextId kRainbowCard{34775};
constexpr TextId kOneGains{34497};
constexpr TextId kOneHero{34499};
constexpr TextId kOneCard{34501};
constexpr TextId kThreeGains{34498};
constexpr TextId kThreeHeroes{34500};
constexpr TextId kThreeCards{34502};
constexpr TextId kHonorTip{91002};
constexpr TextId kHonorShort{175320};
constexpr TextId kDrawnHeroesShowHere{175561};
constexpr TextId kHeroes{10002};
constexpr TextId kBag{42056};

// These four are the values of m_recruitKind, which tells the recruit page what its buttons draw
// and what "draw again" repeats.
constexpr uint8_t kCreditOne = 1;
constexpr uint8_t kCreditThree = 2;
// Kinds from this one up are paid in rainbow stones and those below it in credit. The code tests
// this with >= and <, so a new kind has to take a number on the right side of it.
constexpr uint8_t kRuneByRainbow = 3;
constexpr uint8_t kHeroByRainbow = 4;
// These two are compared with the drawKind of an answer, not with m_recruitKind. The numberings
// agree on 1 and 2 but part at 3, which is an honour draw here and the rune draw there.
constexpr uint8_t kAnswerHonor = 3;
constexpr uint8_t kAnswerFree = 5;
constexpr int kTopHeroEffect = 27;
constexpr int kEditionTopHeroEffect = 34;
constexpr TextId kDrawAgain{31337};
constexpr TextId kShare{34182};
constexpr TextId kShareHero{37051};
constexpr const char* kEditionButtons = "HeroRecruiCanvs.RecruitCanvs.HalvexCashCanvs";
constexpr int kRuneEffect = 4;
// _playHeroAnimStep1 adds the particle to the picture under this tag, and _playHeroAnimStep2 finds
// it by the tag to stop it.
constexpr int kParticleTag = 1001;
// Slots count from 0, so this is the middle card. A single hero and a rune are revealed there too,
// so the light plays for them as well.
constexpr int kLightSlot = 1;
constexpr int kBagTab = 4;
constexpr SoundId kSoundRecruit = 8;

constexpr const char* kMain = "HeroMainCanvs";
constexpr const char* kListPage = "HeroRecruitHVCanvs";
constexpr const char* kRecruitPage = "HeroRecruiCanvs";
constexpr const char* kOnce = "HeroRecruiCanvs.RecruitCanvs.CashCanvs.OnceCanvs";
constexpr const char* kMult = "HeroRecruiCanvs.RecruitCanvs.CashCanvs.MultCanvs";
constexpr const char* kHonorOnce = "HeroRecruiCanvs.RecruitCanvs.HonorCanvs.HonorOnceCanvs";
constexpr const char* kInfo = "HeroRecruiCanvs.InfoCanvs";
constexpr const char* kStoneIcon = "ui/res/rainbowStone.png";
// Over the rune draw's button, in the room that a free draw's tip takes on the other offers.
constexpr WayLineLook kRuneDrawLine{.width = 180, .lines = 2, .onDark = true, .fontSize = 14};

// The first recruit of the tutorial shows no price.
bool InRecruitGuide() {
    return StepManager::Instance()->GetCurGuideSub() == GuideSub_HeroAltar;
}

int Price() {
    return StaticDB::Instance()->GetHeroSettings().NeedCash;
}
int HeroStones() {
    return StaticDB::Instance()->GetHeroSettings().hero_rainbow;
}
int RuneStones() {
    return StaticDB::Instance()->GetHeroSettings().item_rainbow;
}

// Crystal-shop picks are added to the free draws wherever the single credit draw is priced: one
// free draw and two picks read as three.
int Picks() {
    return CItemMgr::Instance()->GetCrystalShopPickHeroCount();
}

// Turns a slot counted from 0 into a control name counted from 1: the stem "RecruitInfo" with slot
// 0 gives "RecruitInfo_1", and with slot 2 "RecruitInfo_3".
std::string SlotName(const char* stem, int slot) {
    return Format("%s_%d", stem, slot + 1);
}

// An affordable button takes taps and shows its price in white; otherwise it is grey and the price red.
void ShowAffordable(const Controls& button, const char* price, bool affordable) {
    button.Root()->SetTouchEnable(affordable);
    button.SetGray("BkImg", !affordable);
    button.SetColor(price, PriceColor(affordable));
}

}  // namespace

// Wires the buttons and sets the texts that do not change with the recruit method. It also records
// the state from which _updateCreateMethodBtn and the reveal start, so it has to run before them.
void HeroFrame::_recruitInitUI() {
    const Controls main = ui().In(kMain);
    for (const char* button : {"CashRecruitCanvs", "HonorRecruitCanvs", "ClipCanvs", "MethodCanvs"})
        OverShade(main.OnClick(button, this, &HeroFrame::_recruitClick));
    main.SetTextId("CashRecruitCanvs.BigTxtLabel", kRecruit);
    main.SetTextId("CashRecruitCanvs.SmallTxtLabel", kByGems);
    main.SetTextId("HonorRecruitCanvs.BigTxtLabel", kRecruit);
    main.SetTextId("HonorRecruitCanvs.SmallTxtLabel", kByHonor);
    main.SetTextId("ClipCanvs.BigTxtLabel", kRecruit);
    main.SetTextId("ClipCanvs.SmallTxtLabel", kByFragments);
    // The tag remembers which look the method button wears: 0 for heroes, 1 for cards. It has to
    // agree with the hidden OptImg2 here, because _updateCreateMethodBtn changes the pictures only
    // when the tag differs from the setting.
    main.SetTag("MethodCanvs", 0);
    main.SetVisible("MethodCanvs.OptImg2", false);

    const Controls page = ui().In(kRecruitPage);
    page.SetTextId("RecruitCanvs.HonorCanvs.HonorTipCanvs.TipLabel", kHonorTip);
    page.SetTextId("InfoCanvs.EmptyLabel", kDrawnHeroesShowHere);
    for (const char* button : {"RecruitCanvs.CashCanvs.OnceCanvs", "RecruitCanvs.CashCanvs.MultCanvs",
                               "RecruitCanvs.HonorCanvs.HonorOnceCanvs", "BuildingCanvs.Img"})
        OverShade(page.OnClick(button, this, &HeroFrame::_recruitClick));
    const Controls edition = ui().In(kEditionButtons);
    OverShade(edition.OnClick("AgainCanvs", this, &HeroFrame::_recruitAgainClick));
    OverShade(edition.OnClick("ShareCanvs", this, &HeroFrame::_recruitShareClick));
    edition.SetTextId("AgainCanvs.BigTxtLabel", kDrawAgain);
    edition.SetTextId("ShareCanvs.Label", kShare);
    if (IsHalvexVersion()) OverShade(page.OnClick("InfoCanvs", this, &HeroFrame::_recruitInfoClick));
    page.SetVisible("InfoCanvs.PosyItem", false);
    for (int slot = 0; slot < 3; ++slot) {
        D_Control* image = page.In("InfoCanvs").Find(SlotName("HeroImgPlay", slot));
        image->setVisible(false);
        image->setTag(slot);
        // The reveal flies these pictures to the building, so their resting places are noted while
        // they are still in the layout's position. _playHeroAnimStep1 puts them back from here
        // before each run.
        m_revealPlaces[slot] = image->getPosition();
    }
    page.SetVisible("LightImg", false);
}

// ---- The recruit method

void HeroFrame::_updateCreateMethodBtn() {
    if (!GetFrame()) return;
    const bool cards = GetMainPlayer()->RecruitsAsCards();
    const Controls main = ui().In(kMain);
    main.SetTextId("MethodCanvs.TipLabel", cards ? kMethodTipOn : kMethodTipOff);
    ui().SetTextId("HeroRecruitHVCanvs.HeroTipLabel", cards ? kArriveAsCards : kArriveAsHeroes);
    ui().SetTextId("HeroRecruiCanvs.HeroTipLabel", cards ? kArriveAsCards : kArriveAsHeroes);
    // The recruit page's heading says how the drawn heroes arrive, as the switch has it.
    ui().SetTextId("HeroRecruiCanvs.TipName", cards ? kMethodOn : kMethodOff);
    D_Control* method = main.Find("MethodCanvs");
    // Skips the picture changes while the tag already matches. The tag and the two option images
    // change together here, so a change to one needs the other.
    if (method->getTag() != (cards ? 1 : 0)) {
        method->setTag(cards ? 1 : 0);
        main.SetVisible("MethodCanvs.OptImg1", !cards);
        main.SetVisible("MethodCanvs.OptImg2", cards);
        const char* big = cards ? "ui/res/button/btn_264_184_blue.png" : "ui/res/button/btn_264_184.png";
        for (const char* button : {"MethodCanvs", "CashRecruitCanvs", "HonorRecruitCanvs", "ClipCanvs"})
            main.SetImage(std::string(button) + ".BkImg", big);
        const char* wide = cards ? "ui/res/button/btn_337_107_blue.png" : "ui/res/button/btn_337_107.png";
        for (const char* button : {kOnce, kMult, kHonorOnce}) ui().SetImage(std::string(button) + ".BkImg", wide);
    }
    main.SetVisible("CashRecruitCanvs.NumCanvas", !InRecruitGuide() && GetMainPlayer()->GetFreeHeroCardNum() > 0);
}

// ---- Taps

void HeroFrame::_recruitClick(D_Control* sender) {
    PlayClick();
    const std::string& name = sender->GetName();
    Player& player = *GetMainPlayer();
    // Says what the shared Once and Mult buttons mean at this moment: under a stone kind they draw
    // a rune and one hero, under a credit kind one hero and three heroes.
    const bool rainbow = m_recruitKind >= kRuneByRainbow;
    if (name == "CashRecruitCanvs") return ChangeTab(E_HeroFrameTab_RecruitList, false);
    if (name == "HonorRecruitCanvs") return ChangeTab(E_HeroFrameTab_RecruitHonor, false);
    if (name == "ClipCanvs") return HeroClipFrame::Instance()->Show();
    if (name == "MethodCanvs") {
        const bool cards = !player.RecruitsAsCards();
        // The setting is stored before the button is refreshed, since _updateCreateMethodBtn reads
        // it back from the player. Saving the file comes last, so that it holds the new choice.
        player.SetHeroMethod(cards ? 1 : 0);
        Toast(cards ? kMethodOn : kMethodOff);
        _updateCreateMethodBtn();
        return SaveLocalFile();
    }
    if (name == "OnceCanvs") {
        if (rainbow) {
            // A rune draw has to pass its way first and then find one free place in the bag.
            // Either check ends the tap before the kind is changed or anything is requested.
            if (!PassOrRefuse(Way::RuneDraw)) return;
            if (CItemMgr::Instance()->CheckBagGridIsFull(1, this)) return;
            m_recruitKind = kRuneByRainbow;
            return player.CreatePosyByRainbowStone();
        }
        if (!_checkHeroGridNum(1)) return;
        m_recruitKind = kCreditOne;
        return player.CreateHeroByCredit(1);
    }
    if (name == "MultCanvs") {
        // The stone draw on this button brings one hero and the credit draw three, so the room
        // asked for differs. With two places free, the stone draw goes ahead and the credit draw
        // is stopped.
        if (!_checkHeroGridNum(rainbow ? 1 : 3)) return;
        m_recruitKind = rainbow ? kHeroByRainbow : kCreditThree;
        return rainbow ? player.CreateHeroByRainbowStone() : player.CreateHeroByCredit(3);
    }
    if (name == "HonorOnceCanvs") {
        if (_checkHeroGridNum(1)) player.CreateHeroByHonor(1);
        return;
    }
    if (name == "Img") {
        // The building picture leads to where the draw went: cards and runes open the bag, heroes
        // the main tab. The effects stop first, as the tap leaves the recruit page either way.
        _stopHeroEffects();
        if (player.RecruitsAsCards() || m_recruitKind == kRuneByRainbow) {
            BagFrame::Instance()->goShow(false);
            return BagFrame::Instance()->ChangeTab(static_cast<E_BagFrameTab>(kBagTab));
        }
        ChangeTab(E_HeroFrameTab_Main, false);
    }
}

// ---- The regional edition

void HeroFrame::_recruitAgainClick() {
    PlayClick();
    Player& player = *GetMainPlayer();
    switch (m_recruitKind) {
        case kCreditOne:
            if (_checkHeroGridNum(1)) player.CreateHeroByCredit(1);
            return;
        case kCreditThree:
            if (_checkHeroGridNum(3)) player.CreateHeroByCredit(3);
            return;
        case kRuneByRainbow:
            if (!PassOrRefuse(Way::RuneDraw)) return;
            if (!CItemMgr::Instance()->CheckBagGridIsFull(1, this)) player.CreatePosyByRainbowStone();
            return;
        case kHeroByRainbow:
            if (_checkHeroGridNum(1)) player.CreateHeroByRainbowStone();
            return;
        default: return;
    }
}

void HeroFrame::_recruitShareClick() {
    PlayClick();
    // The lookup ends the tap quietly when no record belongs to m_lastTopHero, since the shared
    // text needs the hero's name.
    const T_HeroInfo* hero = StaticDB::Instance()->GetHeroInfo(m_lastTopHero);
    if (!hero) return;
    HalvexShareFrame::Instance()->Show(Format(GetTextInfo(kShareHero), GetTextInfo(hero->NameID)),
                                       E_HalvexShareTextType::Hero, this);
}

void HeroFrame::_recruitInfoClick() {
    PlayClick();
    ChangeTab(E_HeroFrameTab_RecruitList, false);
}

// Returns true when there is room for count more recruits. Cards need places in the bag, heroes
// empty places in the hero grid, so the answer depends on the recruit method. When hero places run
// short it also opens a dialog, so call it on a tap and not to decide how a button looks.
bool HeroFrame::_checkHeroGridNum(int count) {
    Player& player = *GetMainPlayer();
    if (player.RecruitsAsCards()) return !CItemMgr::Instance()->CheckHeroPropsIsFull(-1, count, this);
    if (player.GetEmptyHeroGridNum() >= count) return true;
    // While the grid can still grow, the player is offered more places; once it has reached its
    // limit, the alert leads to the heroes instead.
    if (player.GetUnlockedHeroGridNum() < StaticDB::Instance()->GetHeroSettings().MaxChargeHeroNum) {
        FunctionHelp::WantToDo(FHELP_TYPE::UnlockHeroGrid, this);
    } else {
        AlertFrame::Instance()->Show(E_AlertType::GoToHeroes, std::vector<int>{}, this);
    }
    return false;
}

// ---- The list of offers

void HeroFrame::_showHeroHVRecruit() {
    ui().SetVisible("BackImg", true);
    ui().SetVisible(kListPage, true);
    Player& player = *GetMainPlayer();
    ui().In(kListPage).SetCount("Best3Canvs.Label", player.GetConsumptiveScore());
    const bool cards = player.RecruitsAsCards();
    const int stones = player.GetRainbowStone();
    ui().In(kListPage).FillList("HeroRecruitListBox", 4, [&](Controls row, int index) {
        const Controls offer = row.In("Offer");
        const Controls button = offer.In("BtnCanvs");
        // The index given here is what _clickRecuitListRecuitBtn reads back from the button's tag,
        // so the order of the cases below and of the cases there has to stay the same.
        OverShade(offer.OnClick("BtnCanvs", this, &HeroFrame::_clickRecuitListRecuitBtn, index));
        // The pictures are numbered in another order than the rows: rows 0, 1, 2 and 3 take
        // backgrounds 3, 4, 1 and 2.
        offer.SetImage("BkImg", Format("ui/res/hero/draw_card_bg%d.png", index == 0 ? 3 : index == 1 ? 4 : index - 1));
        // Every row starts from the same plain, priced state, because the cases below set only
        // what differs. Without this, a single draw that was free would keep its price hidden
        // after it becomes priced again.
        button.SetVisible("Label2", false);
        offer.SetVisible("FreeTipLabel", false);
        button.SetVisible("CashImg", true);
        button.SetVisible("Label", true);
        button.SetGray("BkgImg", false);
        HideWhatOpens(button.Root());
        switch (index) {
            case 0:
                offer.SetTextId("GainsLabel", kRainbowGains);
                offer.SetTextId("TitleLabel", kRuneDraw);
                button.SetImage("CashImg", kStoneIcon);
                ShowPrice(button, "Label", RuneStones(), stones >= RuneStones());
                // The rune goes into the Trading Post's bag: until the post stands the draw is grey and says so.
                ShowWay(button.Root(), Way::RuneDraw, WayLine::Above, kRuneDrawLine);
                break;
            case 1:
                offer.SetTextId("GainsLabel", kRainbowGains);
                offer.SetTextId("TitleLabel", cards ? kRainbowCard : kRainbowHero);
                button.SetImage("CashImg", kStoneIcon);
                ShowPrice(button, "Label", HeroStones(), stones >= HeroStones());
                break;
            case 2: {
                offer.SetTextId("GainsLabel", kOneGains);
                offer.SetTextId("TitleLabel", cards ? kOneCard : kOneHero);
                const int free = player.GetFreeHeroCardNum() + Picks();
                // The guide's first call costs nothing, so it is priced as one free call.
                if (free > 0 || InRecruitGuide()) {
                    button.SetVisible("CashImg", false);
                    button.SetVisible("Label", false);
                    button.SetVisible("Label2", true);
                    // In the guide the player may have no free draw at all, so the number shown is
                    // raised to at least one.
                    button.SetText("Label2", Format(GetTextInfo(kFreeDraws), std::max(free, 1)));
                    offer.SetVisible("FreeTipLabel", Picks() > 0);
                    if (Picks() > 0) offer.SetText("FreeTipLabel", Format(GetTextInfo(kCrystalPicks), Picks()));
                } else {
                    button.SetImage("CashImg", ICON_CASH_CANGRAY);
                    ShowPrice(button, "Label", Price(), player.GetCredit() >= Price() || InRecruitGuide());
                    offer.SetVisible("FreeTipLabel", !InRecruitGuide());
                    // With no free draw left, the tip counts down to the next one. Update rewrites
                    // this label as time passes and takes its visibility as the sign that the row
                    // is priced.
                    offer.SetText("FreeTipLabel",
                                  Format(GetTextInfo(kFreeAgainIn),
                                         FormateTime(player.GetNextFreeHeroCardTime(), E_FormateTimeType::Second)));
                }
                break;
            }
            default:
                offer.SetTextId("GainsLabel", kThreeGains);
                offer.SetTextId("TitleLabel", cards ? kThreeCards : kThreeHeroes);
                button.SetImage("CashImg", ICON_CASH_CANGRAY);
                ShowPrice(button, "Label", 3 * Price(), player.GetCredit() >= 3 * Price());
                button.SetImage("BkgImg", cards ? "ui/res/button/btn_245_77_blue.png" : "ui/res/button/btn_245_77.png");
                break;
        }
    });
    // The four banners' words in one size: a wording that takes two lines above its banner's rod sets it.
    std::vector<D_Label*> titles;
    // The loop ends at the first row for which GetRecruitHVTypeListItem returns null, so it needs
    // no count of its own and copes with an absent list.
    for (int row = 0; D_Control* offer = GetRecruitHVTypeListItem(row); ++row)
        titles.push_back(Controls(offer).Find<D_Label>("Offer.TitleLabel"));
    ShareOneTypeSize(titles);
}

// Returns null for a missing list, a negative row or a row past the end, which lets callers walk
// the rows until null.
D_Control* HeroFrame::GetRecruitHVTypeListItem(int row) {
    auto* list = ui().FindOptional<D_ListBox>("HeroRecruitHVCanvs.HeroRecruitListBox");
    return list && row >= 0 && row < list->Count() ? list->Data(row) : nullptr;
}

// Handles the button of each offer by its tag: means first, then room, and then the recruit page
// opens and the request goes out. The page has to be open by then, because RespRecruitHero and
// RespItemLottery drop an answer that finds it hidden.
void HeroFrame::_clickRecuitListRecuitBtn(D_Control* button) {
    PlayClick();
    Player& player = *GetMainPlayer();
    const auto openPage = [this](uint8_t kind) {
        // The kind is set before the tab changes, since the recruit page picks its buttons and its
        // building by it. The two side cards are hidden afterwards, because _showHeroRecruit turns
        // them on and a single draw uses the middle one.
        m_recruitKind = kind;
        ChangeTab(E_HeroFrameTab_Recruit, false);
        ui().SetVisible("HeroRecruiCanvs.InfoCanvs.RecruitInfo_1", false);
        ui().SetVisible("HeroRecruiCanvs.InfoCanvs.RecruitInfo_3", false);
    };
    switch (button->getTag()) {
        case 0:
            if (!PassOrRefuse(Way::RuneDraw)) return;
            if (player.GetRainbowStone() < RuneStones())
                return AlertFrame::Instance()->Show(E_AlertType::OpenGiftShop, std::vector<int>{}, this);
            if (CItemMgr::Instance()->CheckBagGridIsFull(1, this)) return;
            openPage(kRuneByRainbow);
            return player.CreatePosyByRainbowStone();
        case 1:
            if (player.GetRainbowStone() < HeroStones())
                return AlertFrame::Instance()->Show(E_AlertType::OpenGiftShop, std::vector<int>{}, this);
            if (!_checkHeroGridNum(1)) return;
            openPage(kHeroByRainbow);
            return player.CreateHeroByRainbowStone();
        case 2:
            // A free draw or a crystal-shop pick costs no credit.
            if (player.GetFreeHeroCardNum() == 0 && Picks() == 0 && player.GetCredit() < Price())
                return AlertFrame::Instance()->Show(E_AlertType::NeedResources, std::vector<int>{}, this);
            if (!_checkHeroGridNum(1)) return;
            openPage(kCreditOne);
            return player.CreateHeroByCredit(1);
        // Three heroes cost three times the single price, and free draws do not count towards
        // them: at a price of 100 the player needs 300 credit. This case does without openPage so
        // that the side cards stay visible for the three results.
        default:
            if (player.GetCredit() < 3 * Price())
                return AlertFrame::Instance()->Show(E_AlertType::NeedResources, std::vector<int>{}, this);
            if (!_checkHeroGridNum(3)) return;
            m_recruitKind = kCreditThree;
            ChangeTab(E_HeroFrameTab_Recruit, false);
            return player.CreateHeroByCredit(3);
    }
}

// ---- The recruit page

void HeroFrame::_updateBuldingCanvas() {
    const bool heroes = !GetMainPlayer()->RecruitsAsCards() && m_recruitKind != kRuneByRainbow;
    ui().SetImage("HeroRecruiCanvs.BuildingCanvs.Img", heroes ? "icon/shop/2_2.png" : "icon/shop/1_25.png");
    ui().SetTextId("HeroRecruiCanvs.BuildingCanvs.Label", heroes ? kHeroes : kBag);
    ui().SetVisible("HeroRecruiCanvs.HeroTipLabel", m_recruitKind != kRuneByRainbow);
}

// Puts the single draw into its free state, with the count in place of the price. It also hides
// FreeTipLabel, which Update reads as the sign that the button is already in this state.
void HeroFrame::_showOnceFree(int free) {
    const Controls once = ui().In(kOnce);
    once.Root()->SetTouchEnable(true);
    once.SetGray("BkImg", false);
    once.SetVisible("CostCanvs", false);
    once.SetVisible("TipLabel", true);
    once.SetText("TipLabel", Format(GetTextInfo(kFreeDraws), free));
    once.SetVisible("FreeTipLabel", false);
}

// Puts the single draw into its priced state but leaves FreeTipLabel alone, so a caller that wants
// the countdown has to show that label itself.
void HeroFrame::_showOncePriced() {
    const Controls once = ui().In(kOnce);
    const int credit = GetMainPlayer()->GetCredit();
    once.SetVisible("CostCanvs", true);
    once.SetVisible("TipLabel", false);
    once.SetImage("CostCanvs.CashImg", ICON_CASH_CANGRAY);
    if (!IsHalvexVersion()) once.SetCount("CostCanvs.NumLabel", Price());
    ShowAffordable(once, "CostCanvs.NumLabel", credit >= Price());
}

// Sets up the recruit page for either the honour draw or the credit and stone draws. m_recruitKind
// must be set beforehand for the latter, as the building and the buttons follow it. Earlier
// reveals are cleared, so the page opens with empty cards.
void HeroFrame::_showHeroRecruit(int tab) {
    ui().SetVisible("BackImg", true);
    ui().SetVisible(kRecruitPage, true);
    _updateBuldingCanvas();
    _resetRevealSlots();
    Player& player = *GetMainPlayer();
    const Controls page = ui().In(kRecruitPage);
    const float scale = D_UI::Instance()->GetScale();
    D_Control* building = page.Find("BuildingCanvs");
    const bool honor = tab == E_HeroFrameTab_RecruitHonor;
    page.SetVisible("HonorCanvs", honor);
    page.SetVisible("RecruitCanvs.CashCanvs", !honor);
    page.SetVisible("RecruitCanvs.HonorCanvs", honor);
    // The regional edition replaces the draw buttons with its own two.
    const bool edition = IsHalvexVersion();
    ui().SetVisible(kOnce, !honor && !edition);
    ui().SetVisible(kMult, !honor && !edition);
    ui().SetVisible(kEditionButtons, !honor && edition);
    ui().SetVisible(kHonorOnce, honor);
    if (honor) {
        // _updateBuldingCanvas goes by m_recruitKind and hides this line after a rune draw. The
        // honour tab does not set that kind, so the line is turned on again here.
        page.SetVisible("HeroTipLabel", true);
        page.SetCount("HonorCanvs.Label", player.GetHonorPoint());
        page.SetVisible("InfoCanvs.RecruitInfo_1", false);
        page.SetVisible("InfoCanvs.RecruitInfo_3", false);
        _showHonorPrice();
        // The honour page puts the building at the right edge of its parent, the other pages in
        // the middle. With a parent 600 wide and a building 120 wide, that is 480 against 240.
        building->setPositionX(
            building->getParent() ? static_cast<D_Control*>(building->getParent())->Width() - building->Width() : 0);
    } else {
        page.SetVisible("InfoCanvs.RecruitInfo_1", true);
        page.SetVisible("InfoCanvs.RecruitInfo_3", true);
        const auto* parent = dynamic_cast<D_Control*>(building->getParent());
        if (parent) building->setPositionX((parent->Width() - building->Width()) * 0.5f);
        _showRecruitButtons();
    }
    // The light goes where the building now stands, so this has to follow the move above. The lift
    // of 6 scaled units is the same one that _playHeroAnimStep2 adds to the end of the flight.
    if (D_Control* light = page.Find("LightImg"))
        light->setPosition(building->getPosition() + engine::Point(0, 6 * scale));
}

void HeroFrame::_showHonorPrice() {
    Player& player = *GetMainPlayer();
    // The honour price depends on how many honour recruits came before, and the lookup takes the
    // number of the coming one: after four recruits it asks for the fifth. A negative price makes
    // the button unaffordable.
    const int price = StaticDB::Instance()->GetHeroDrawHonor(player.GetHeroState().honorRecruits + 1);
    const Controls button = ui().In(kHonorOnce);
    button.SetCount("NumLabel", price);
    ShowAffordable(button, "NumLabel", price >= 0 && player.GetHonorPoint() >= price);
    ui().In(kRecruitPage).SetCount("HonorCanvs.Label", player.GetHonorPoint());
}

// Refreshes the draw buttons for the present m_recruitKind. Credit kinds return halfway; the rest
// dresses the same two buttons for the stones, so each branch has to set the labels that the other
// one changes.
void HeroFrame::_showRecruitButtons() {
    Player& player = *GetMainPlayer();
    if (IsHalvexVersion()) {
        // Drawing again and sharing wait for a legendary hero.
        const Controls edition = ui().In(kEditionButtons);
        edition.SetEnabled("AgainCanvs", m_lastTopHero != 0);
        edition.SetGray("AgainCanvs.BkImg", m_lastTopHero == 0);
        edition.SetEnabled("ShareCanvs", m_lastTopHero != 0);
        edition.SetGray("ShareCanvs.ImgBkg", m_lastTopHero == 0);
    }
    const bool cards = player.RecruitsAsCards();
    const Controls once = ui().In(kOnce);
    const Controls mult = ui().In(kMult);
    if (m_recruitKind < kRuneByRainbow) {
        const int free = player.GetFreeHeroCardNum() + Picks();
        // Free draws and picks count together here. The guide takes the other branch even with a
        // free draw in hand, and shows the draw's name without a countdown.
        if (free >= 1 && !InRecruitGuide()) {
            _showOnceFree(free);
            once.SetVisible("DrawTipLabel", true);
            once.SetTextId("DrawTipLabel", cards ? kOneCard : kOneHero);
        } else {
            _showOncePriced();
            once.SetVisible("TipLabel", false);
            once.SetVisible("DrawTipLabel", InRecruitGuide());
            once.SetTextId("DrawTipLabel", cards ? kOneCard : kOneHero);
            once.SetVisible("FreeTipLabel", !InRecruitGuide());
            once.SetText("FreeTipLabel", Format(GetTextInfo(kFreeAgainIn), FormateTime(player.GetNextFreeHeroCardTime(),
                                                                                       E_FormateTimeType::Second)));
        }
        once.SetVisible("FreeCrystalTipLabel", Picks() > 0);
        if (Picks() > 0) once.SetText("FreeCrystalTipLabel", Format(GetTextInfo(kCrystalPicks), Picks()));
        once.SetText("TimesLabel", "x1");
        if (!IsHalvexVersion()) mult.SetCount("NumLabel", 3 * Price());
        mult.SetImage("CashImg", ICON_CASH_CANGRAY);
        mult.SetText("TimesLabel", "x3");
        mult.SetVisible("DrawTipLabel", true);
        mult.SetTextId("DrawTipLabel", cards ? kThreeCards : kThreeHeroes);
        ShowAffordable(mult, "NumLabel", player.GetCredit() >= 3 * Price());
        return;
    }
    const int stones = player.GetRainbowStone();
    once.SetText("TimesLabel", "x1");
    once.SetVisible("CostCanvs", true);
    once.SetCount("CostCanvs.NumLabel", RuneStones());
    once.SetImage("CostCanvs.CashImg", kStoneIcon);
    once.SetVisible("TipLabel", false);
    once.SetVisible("FreeTipLabel", false);
    // The stone draws have no free state, so the labels that a credit kind may have left visible
    // are put away.
    once.SetVisible("FreeCrystalTipLabel", false);
    once.SetVisible("DrawTipLabel", true);
    once.SetTextId("DrawTipLabel", kRuneDraw);
    ShowAffordable(once, "CostCanvs.NumLabel", stones >= RuneStones());
    mult.SetText("TimesLabel", "x1");
    mult.SetCount("NumLabel", HeroStones());
    mult.SetImage("CashImg", kStoneIcon);
    mult.SetVisible("DrawTipLabel", true);
    mult.SetTextId("DrawTipLabel", cards ? kRainbowCard : kRainbowHero);
    ShowAffordable(mult, "NumLabel", stones >= HeroStones());
}

void HeroFrame::UpdateRecruitHonorValue() {
    if (!ui().Find(kRecruitPage)->isVisible()) return;
    // The server settles the honour after it answers a draw: the price's state follows the honour, or a price the
    // player can no longer pay would stay green.
    if (ui().Find(kHonorOnce)->isVisible()) return _showHonorPrice();
    ui().In(kRecruitPage).SetCount("HonorCanvs.Label", GetMainPlayer()->GetHonorPoint());
}

// ---- The count-down

void HeroFrame::Update(float) {
    if (!IsShow() || InRecruitGuide()) return;
    Player& player = *GetMainPlayer();
    const int left = player.GetNextFreeHeroCardTime();
    const int picks = Picks();
    const std::string countDown = Format(GetTextInfo(kFreeAgainIn), FormateTime(left, E_FormateTimeType::Second));
    const Controls once = ui().In(kOnce);
    D_Control* freeTip = once.FindOptional<D_Control>("FreeTipLabel");
    // The single button shows a countdown for credit kinds alone; under a stone kind the same
    // label must stay hidden. A hidden button, as on the honour page, is skipped too.
    if (ui().Find(kRecruitPage)->isVisible() && freeTip && m_recruitKind < kRuneByRainbow &&
        ui().Find(kOnce)->isVisible()) {
        once.SetVisible("FreeCrystalTipLabel", picks > 0);
        if (picks > 0) once.SetText("FreeCrystalTipLabel", Format(GetTextInfo(kCrystalPicks), picks));
        if (picks > 0) {
            _showOnceFree(player.GetFreeHeroCardNum() + picks);
        } else if (left == 0) {
            // The visible tip means that the button still shows its price. _showOnceFree hides the
            // tip, so this switch is made once and not on each update.
            if (freeTip->isVisible() && player.GetFreeHeroCardNum() > 0) _showOnceFree(player.GetFreeHeroCardNum());
        } else {
            // The opposite turn: the countdown runs while the button still looks free. The price
            // comes back first, and then the tip is shown here because _showOncePriced does not
            // touch it.
            if (!freeTip->isVisible()) {
                _showOncePriced();
                freeTip->setVisible(true);
            }
            once.SetText("FreeTipLabel", countDown);
        }
    }
    if (ui().Find(kListPage)->isVisible()) {
        if (D_Control* row = GetRecruitHVTypeListItem(2)) {
            const Controls offer = Controls(row).In("Offer");
            D_Control* tip = offer.Find("FreeTipLabel");
            if (picks > 0) {
                tip->setVisible(true);
                offer.SetText("FreeTipLabel", Format(GetTextInfo(kCrystalPicks), picks));
            } else if (left > 0) {
                // A hidden tip while time is running means that the row still looks free, so the
                // list is filled anew; after that the tip is visible and its text alone is
                // rewritten.
                tip->isVisible() ? offer.SetText("FreeTipLabel", countDown) : _showHeroHVRecruit();
            } else if (tip->isVisible()) {
                _showHeroHVRecruit();
            }
        }
    }
    ui().SetVisible("HeroMainCanvs.CashRecruitCanvs.NumCanvas", player.GetFreeHeroCardNum() + picks > 0);
}

// ---- The reveal

void HeroFrame::_resetRevealSlots() {
    const Controls info = ui().In(kInfo);
    for (int slot = 0; slot < 3; ++slot) {
        if (auto* head = info.FindOptional<D_HeroHeadItem>(SlotName("RecruitInfo", slot))) {
            head->ClearItem();
            head->HeroIconStopAllAction();
        }
        D_Control* image = info.Find(SlotName("HeroImgPlay", slot));
        image->stopAllActions();
        info.SetImage(SlotName("HeroImgPlay", slot), "");
        image->removeAllChildren();
        image->setVisible(false);
        for (EffectSlot& effect : m_revealEffects[slot]) effect.Stop();
    }
    if (D_Control* light = ui().In(kRecruitPage).FindOptional<D_Control>("LightImg")) {
        light->stopAllActions();
        light->setVisible(false);
    }
    // The empty middle card says what a draw brings to it.
    info.SetVisible("EmptyLabel", true);
}

// Reveals one hero on the card of the given slot and starts its picture's flight to the building.
// Without a record or a card the display is skipped, but the flight still runs.
void HeroFrame::_reveal(int slot, uint16_t baseId) {
    using namespace engine::actions;
    const Controls info = ui().In(kInfo);
    const T_HeroInfo* record = StaticDB::Instance()->GetHeroInfo(baseId);
    auto* head = info.FindOptional<D_HeroHeadItem>(SlotName("RecruitInfo", slot));
    if (record && head) {
        info.SetVisible("EmptyLabel", false);
        info.SetVisible(SlotName("RecruitInfo", slot), true);
        head->SetHeroInfo(record);
        head->SetStarCanvasVisible(false);
        head->SetLevelCanvasVisible(false);
        head->SetNameCanvasVisible(true);
        head->SetCareerCanvasVisible(true);
        head->SetHeroIconVisible(true);
        head->HeroIconStopAllAction();
        // The background effect follows from the quality by adding two, so a quality of 3 starts
        // effect 5. A new quality needs an effect at the matching number.
        m_revealEffects[slot][0].Start(record->Quality + 2, head->GetHeroBg());
        if (record->Quality == kHeroQualityTop && !record->UnFight) {
            m_revealEffects[slot][1].Start(kTopHeroEffect, head);
            if (IsHalvexVersion()) m_revealEffects[slot][2].Start(kEditionTopHeroEffect, head);
            // A top hero that can be fielded is remembered here; the "draw again" and share
            // buttons of the regional edition are enabled by it, and the share text takes its name
            // from it.
            m_lastTopHero = baseId;
        }
        if (engine::Node* icon = head->GetHeroIcon()) {
            // The icon starts unseen and at a fifth of its size. Two sequences run side by side
            // after a wait of 0.2 seconds: it reaches full size at 0.5 seconds and full opacity at
            // 1.0.
            icon->setOpacity(0);
            icon->setScale(0.2f);
            head->HeroIconRunAction(sequence({delay(0.2f), scaleTo(0.3f, 1)}));
            head->HeroIconRunAction(sequence({delay(0.2f), fadeIn(0.8f)}));
        }
    }
    _playHeroAnimStep1(slot, baseId);
}

// The picture of a hero card: the jars of the fodder heroes, else the card that the hero matches.
std::string HeroFrame::_getHeroItemIcon(uint16_t baseId) {
    static const std::map<uint16_t, uint16_t> kFodderItems{{501, 4}, {502, 5}, {503, 6}, {504, 97}};
    // The four fodder ids have fixed items; any other hero is asked of the item manager. An item
    // id of 0 or an item without a record gives an empty path.
    const uint16_t* fodder = Find(kFodderItems, baseId);
    const uint16_t itemId = fodder ? *fodder : CItemMgr::Instance()->GetHeroPropMatchItemID(baseId);
    const T_ItemInfo* item = itemId ? CItemMgr::GetItemDBInfo(itemId) : nullptr;
    return item ? item->GetIcon() : "";
}

void HeroFrame::_playHeroAnimStep1(int slot, uint16_t baseId) {
    using namespace engine::actions;
    const Controls info = ui().In(kInfo);
    D_Control* image = info.Find(SlotName("HeroImgPlay", slot));
    // The last run left the picture at the building, shrunk and perhaps faded out. Actions, image,
    // children, place, scale and opacity are all put back before the new run, or it would start
    // from there.
    image->stopAllActions();
    image->setVisible(false);
    info.SetImage(SlotName("HeroImgPlay", slot), "");
    image->removeAllChildren();
    image->setPosition(m_revealPlaces[slot]);
    image->setScale(0);
    image->setOpacity(255);
    std::vector<engine::IntervalAction*> steps;
    // Cards fly as the item's picture, heroes as a particle. A baseId of 0 stands for a draw
    // without a hero and takes the particle even when the player recruits as cards.
    if (GetMainPlayer()->RecruitsAsCards() && baseId > 0) {
        info.SetImage(SlotName("HeroImgPlay", slot), _getHeroItemIcon(baseId));
        // The card picture waits 0.3 seconds, grows for 0.2 and rests for 0.2, so its flight
        // starts after 0.7 seconds. The particle appears after 0.6 seconds and sets off at once.
        steps = {delay(0.3f), show(), scaleTo(0.2f, 1), delay(0.2f)};
    } else {
        steps = {delay(0.6f), show(), call([image] {
                     image->setScale(1);
                     if (engine::ParticleSystem* particle =
                             engine::ParticleSystem::fromFile("animation/particle/21036.xml")) {
                         particle->setPosition(engine::Point(image->Width() / 2, image->Height() / 2));
                         image->addChild(particle, 0, kParticleTag);
                     }
                 })};
    }
    // The second step is started from the end of this sequence, so stopping the picture's actions
    // also cancels a flight that has not begun.
    steps.push_back(call([this, slot] { _playHeroAnimStep2(slot); }));
    image->runAction(sequence(steps));
}

void HeroFrame::_playHeroAnimStep2(int slot) {
    using namespace engine::actions;
    D_Control* image = ui().In(kInfo).Find(SlotName("HeroImgPlay", slot));
    D_Control* target = ui().Find("HeroRecruiCanvs.BuildingCanvs.Img");
    D_Control* infoCanvas = ui().Find(kInfo);
    if (!image || !target || !infoCanvas) return;
    // The building and the picture have different parents, so the building's corner goes through
    // world space into the space of the info canvas, where the picture moves.
    const engine::Point end = infoCanvas->convertToNodeSpace(target->convertToWorldSpace(engine::Point())) +
                              engine::Point(0, 6 * D_UI::Instance()->GetScale());
    // Has to match the choice made in _playHeroAnimStep1: a particle needs its emission stopped at
    // the end, a picture is faded out. A rune flies as a particle under either recruit method.
    const bool particle = !GetMainPlayer()->RecruitsAsCards() || m_recruitKind == kRuneByRainbow;
    D_Control* light = ui().In(kRecruitPage).FindOptional<D_Control>("LightImg");
    std::vector<engine::IntervalAction*> steps{spawn({moveTo(0.4f, end), scaleTo(0.4f, 0.65f)})};
    if (particle) {
        steps.push_back(delay(0.4f));
        steps.push_back(call([image] {
            if (auto* system = dynamic_cast<engine::ParticleSystem*>(image->getChildByTag(kParticleTag))) {
                system->stopEmitting();
                system->setVisible(false);
            }
        }));
    } else {
        steps.push_back(fadeOut(0.3f));
    }
    // One slot alone triggers the light, so three cards landing together light the building once.
    if (light && slot == kLightSlot) {
        steps.push_back(call([light] {
            light->stopAllActions();
            light->setOpacity(255);
            // The light waits 0.4 seconds, then shows, turns 12 degrees in 0.3 seconds and 8 more
            // while it fades in 0.2, and is hidden again after 0.9 seconds. Stopping its actions
            // and restoring the opacity first lets a new draw begin from full light.
            light->runAction(
                sequence({delay(0.4f), show(), rotateBy(0.3f, 12), spawn({fadeOut(0.2f), rotateBy(0.2f, 8)}), hide()}));
        }));
    }
    image->runAction(sequence(steps));
}

// Shows the answer to a hero draw: it clears the old cards, reveals the new heroes and refreshes
// the buttons that belong to the kind of draw. An answer that arrives after the player has left
// the recruit page is dropped without a display.
void HeroFrame::RespRecruitHero(const MSG_RESP_CREATEHERO& msg) {
    if (!IsShow() || !ui().Find(kRecruitPage)->isVisible()) return;
    // The page has three cards, so a larger count is cut to 3 and a negative one becomes 0, which
    // the next line takes as a refusal.
    const int count = std::clamp<int>(msg.count, 0, 3);
    // A refused draw brought no hero: the one drawn last stays in sight, and the player hears why.
    if (count == 0) return _refusedDraw(msg.drawKind);
    ui().SetVisible("HeroRecruiCanvs.InfoCanvs.PosyItem", false);
    _updateBuldingCanvas();
    _resetRevealSlots();
    if (count == 1) {
        for (const char* name : {"RecruitInfo_1", "RecruitInfo_3", "HeroImgPlay_1", "HeroImgPlay_3"})
            ui().In(kInfo).SetVisible(name, false);
    }
    for (int index = 0; index < count; ++index) {
        // A lone hero goes to the middle card, slot 1. Several heroes fill the cards in order, so
        // three of them take slots 0, 1 and 2.
        const int slot = count == 1 ? 1 : index;
        _reveal(slot, msg.heroes[index].baseId);
    }
    // Cards side by side name their heroes in one type, a long name's as a short one's.
    std::vector<D_Label*> names;
    for (int slot = 0; slot < 3; ++slot) {
        auto* card = ui().In(kInfo).FindOptional<D_HeroHeadItem>(SlotName("RecruitInfo", slot));
        if (card && card->isVisible()) names.push_back(card->GetNameLabel());
    }
    ShareLineType(names);
    Player& player = *GetMainPlayer();
    if (msg.drawKind == kAnswerHonor) {
        // The count goes up before the price is shown, because _showHonorPrice asks for the
        // recruit after the ones already made. In the other order the button would show the price
        // just paid.
        if (count > 0) player.SetHeroRecruitHonorNum(player.GetHeroState().honorRecruits + 1);
        _showHonorPrice();
    } else if (msg.drawKind == kCreditOne || msg.drawKind == kCreditThree || msg.drawKind == kAnswerFree) {
        _showRecruitButtons();
    } else if (msg.drawKind == 7 || msg.drawKind == 8) {
        _showRecruitButtons();
    }
}

// Refreshes the buttons after a draw that brought nothing and leaves the revealed cards alone. For
// an honour draw it also tells the player the price and the honour in hand, if the honour really
// falls short.
void HeroFrame::_refusedDraw(uint8_t drawKind) {
    if (drawKind != kAnswerHonor) return _showRecruitButtons();
    _showHonorPrice();
    Player& player = *GetMainPlayer();
    const int price = StaticDB::Instance()->GetHeroDrawHonor(player.GetHeroState().honorRecruits + 1);
    if (price >= 0 && player.GetHonorPoint() < price)
        Toast(kHonorShort, Grouped{price}, Grouped{player.GetHonorPoint()});
}

// Brings the extended answer into the plain form, so that one handler does the showing. The kind
// is taken from m_recruitKind, and of the cards only the base id is carried over.
void HeroFrame::RespRecruitHero(const MSG_RESP_CREATEHEROEX& msg) {
    MSG_RESP_CREATEHERO plain{};
    plain.count = static_cast<int16_t>(std::clamp<int>(msg.count, 0, 5));
    plain.drawKind = m_recruitKind;
    for (int index = 0; index < plain.count; ++index) plain.heroes[index].baseId = msg.cards[index].baseId;
    RespRecruitHero(plain);
}

// Shows the answer to a rune draw on the middle card, with the item in place of a hero. An empty
// answer still clears the cards and refreshes the buttons.
void HeroFrame::RespItemLottery(const MSG_RESP_ITEMLOTTERY& msg) {
    using namespace engine::actions;
    if (!IsShow() || !ui().Find(kRecruitPage)->isVisible()) return;
    const Controls info = ui().In(kInfo);
    info.SetVisible("PosyItem", false);
    _resetRevealSlots();
    _updateBuldingCanvas();
    if (msg.count > 0) {
        for (const char* name : {"RecruitInfo_1", "RecruitInfo_3", "HeroImgPlay_1", "HeroImgPlay_3", "EmptyLabel"})
            info.SetVisible(name, false);
        if (auto* item = info.FindOptional<D_ItemCanvas>("PosyItem")) {
            item->SetItem(msg.items[0].itemId, 7);
            item->setVisible(true);
            // The item pops in: after 0.2 seconds it grows from a fifth of its size to 1.6 times
            // in 0.1 seconds, then settles at its normal size in 0.2.
            item->setScale(0.2f);
            item->runAction(sequence({delay(0.2f), scaleTo(0.1f, 1.6f), scaleTo(0.2f, 1)}));
        }
        if (auto* head = info.FindOptional<D_HeroHeadItem>("RecruitInfo_2")) {
            // The rune borrows the hero card for its background and effects alone; the item canvas
            // above carries the picture.
            head->OnlyShowHeroBg(kHeroQualityTop);
            m_revealEffects[1][0].Start(kRuneEffect, head->GetHeroBg());
            m_revealEffects[1][1].Start(kTopHeroEffect, head);
        }
        // Slot 1 is the middle card, and the base id of 0 makes the flight use the particle rather
        // than a hero's card.
        _playHeroAnimStep1(1, 0);
    }
    _showRecruitButtons();
}

// Plays the tutorial's recruit from m_guideHero without sending a draw. It opens the recruit page
// if needed and gives up when the hero screen itself is not shown.
void HeroFrame::GuideRecruitHero() {
    // Set before the tab changes, so that the page opens with the buttons of a single credit draw
    // whatever was drawn before.
    m_recruitKind = kCreditOne;
    if (!ui().Find(kRecruitPage)->isVisible()) {
        if (!IsShow()) return;
        ChangeTab(E_HeroFrameTab_Recruit, false);
    }
    _resetRevealSlots();
    ui().In(kInfo).SetVisible("RecruitInfo_1", false);
    ui().In(kInfo).SetVisible("RecruitInfo_3", false);
    // Without a guide hero the middle card stays empty, while the buttons and the sound follow as
    // usual.
    if (m_guideHero) _reveal(1, m_guideHero->Id);
    _showRecruitButtons();
    AudioManager::Instance()->PlayEffect(kSoundRecruit);
}
