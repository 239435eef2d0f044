/*
 * Fills the page from the event tables: _initData lists the events current at the server's time
 * and chooses the first row, and _selItem lays out the chosen event's text, icons and buttons. The
 * row's tag carries the event's key, by which _selItem and _onClick look the event up in StaticDB.
 * Lines, icons and buttons are clones of three hidden models; they stay in their canvases between
 * choices and are handed out again through m_pool. A button's index travels in the tag of its
 * inner label, and from it _onClick finds where to lead.
 */
#include "UI/Shop/NewActivityExFrame.h"

#include <algorithm>
#include <map>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/PlatformImpl.h"
#include "Data/Lookup.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Item.h"
#include "Data/Records/Web.h"
#include "Data/StaticDB.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "UI/Battle/DefensiveBattleFrame.h"
#include "UI/Battle/DungenMainFrame.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UI/Battle/TeamDungeonFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Shop/ActivityList.h"
#include "UI/Shop/NewActivityFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/WayLook.h"

namespace {

constexpr TextId kTitle{34485};
constexpr TextId kNothingOn{174533};
// Tags that tell which model a control was cloned from: _selItem sets them and _getContentTmp
// matches on them.
constexpr uint8_t kTextLine = 1, kIcon = 2, kButton = 3;
constexpr int32_t kTextContent = 1;
constexpr int32_t kItemIcon = 7;
constexpr int kHeroTab = 1, kGemsTab = 4;
constexpr float kIconGap = 5, kButtonGap = 10;

constexpr const char* kList = "CanvasInfo.CanvasLeft.ActivityListBox";
constexpr const char* kContent = "CanvasInfo.CanvasContent";
constexpr const char* kEmpty = "CanvasInfo.CanvasLeft.LabelEmpty";
constexpr const char* kComments = "CanvasInfo.CanvasContent.CommentListBox";
constexpr const char* kButtons = "CanvasInfo.CanvasContent.CanvasBtn";
constexpr ActivityRowLook kRows{.art = "ui/res/NewActivityEx",
                                .startLabel = "LabelTime_1",
                                .endLabel = "LabelTime_2",
                                .picture = "ui/res/NewActivityEx/btn.png",
                                .chosenPicture = "ui/res/NewActivityEx/btn_seleted.png"};

// The numbers are the values of ButtonType in the event table, cast without a check. One that is
// not listed here finds no way in WayOf and no case in _onClick, so pressing its button leads
// nowhere.
enum class Jump {
    InAppPage = 1,
    Browser = 2,
    Heroes = 3,
    FirstHero = 4,
    Dungeons = 5,
    TeamDungeon = 6,
    TeamDefence = 7,
    MonsterAttack = 8,
    GemShop = 9
};

// The ways that a button leads into, by its jump: while one is shut the button is grey and says what opens it.
const std::map<Jump, Way> kWaysOfJumps{{Jump::Heroes, Way::Heroes},
                                       {Jump::FirstHero, Way::Heroes},
                                       {Jump::TeamDungeon, Way::TeamDungeon},
                                       {Jump::TeamDefence, Way::TeamDefend},
                                       {Jump::MonsterAttack, Way::MonsterAttack}};

// Null for the jumps that have no gate (InAppPage, Browser, Dungeons, GemShop) and for numbers
// that Jump does not list.
const Way* WayOf(const T_ActivityButton& button) {
    return Find(kWaysOfJumps, static_cast<Jump>(button.ButtonType));
}

// In short over its button, no wider than it: the buttons stand side by side.
constexpr WayLineLook kButtonLine{.width = 168, .lines = 2, .onDark = true, .fontSize = 14, .brief = true};

// The player's first hero in id order who may fight.
Hero* FirstFighter() {
    for (const auto& [id, hero] : GetMainPlayer()->GetHeroes()) {
        const T_HeroInfo* info = hero ? hero->GetHeroInfo() : nullptr;
        if (info && !info->UnFight) return hero;
    }
    return nullptr;
}

}  // namespace

NewActivityExFrame* NewActivityExFrame::m_pThis = nullptr;

NewActivityExFrame* NewActivityExFrame::Instance() {
    return GlobalFrame(m_pThis);
}

NewActivityExFrame::NewActivityExFrame() : FormBase("NewActivityEx.xml", {.centered = true, .mutex = true}) {}

void NewActivityExFrame::_initUI() {
    FormBase::_initUI();
    if (!m_pFrame) return;
    // The list gets a single row, and _selItem lays every line and icon of an event inside it, so
    // the description scrolls as one piece. Without that row _selItem would stop right after the
    // title.
    ui().FillList(kComments, 1, [](Controls, int) {});
}

void NewActivityExFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    ui().SetTextId(kEmpty, kNothingOn);
}

void NewActivityExFrame::_initData() {
    m_selected = nullptr;
    ui().SetVisible(kContent, false);
    // These three are the models that _selItem clones; they stay hidden themselves, and only their
    // copies are shown.
    ui().In(kContent).SetVisible("OkBtn", false);
    ui().In(kContent).SetVisible("LabelComment", false);
    ui().In(kContent).SetVisible("IconComment", false);
    const StaticDB& tables = *StaticDB::Instance();
    const std::vector<const T_ActivityInfoEx*> listed = CurrentActivities<T_ActivityInfoEx>(
        [&](int key) { return tables.GetActivityInfoEx(key); }, GetMainPlayer()->GetServerTimeLong());
    ui().SetVisible(kEmpty, listed.empty());
    D_ListBox* list = ui().FillList(kList, static_cast<int>(listed.size()), [&](Controls row, int index) {
        const T_ActivityInfoEx& activity = *listed[static_cast<size_t>(index)];
        row.OnClick("ItemCanvas", this, &NewActivityExFrame::_itemClick, activity.Key);
        ShowActivityRow(row.In("ItemCanvas"), activity, kRows);
    });
    if (list && list->Count() > 0) _selItem(Controls(list->Data(0)).Find("ItemCanvas"));
}

void NewActivityExFrame::_itemClick(D_Control* item) {
    const auto* list = ui().Find<D_ListBox>(kList);
    if (list && !list->IsClicked()) return;
    PlayClick();
    _selItem(item);
}

D_Control* NewActivityExFrame::_getContentTmp(uint8_t kind) {
    const auto found =
        std::ranges::find_if(m_pool, [kind](const D_Control* control) { return control->getTag() == kind; });
    if (found == m_pool.end()) return nullptr;
    // The pointer is copied out first because erase invalidates the iterator.
    D_Control* control = *found;
    m_pool.erase(found);
    control->setVisible(true);
    return control;
}

void NewActivityExFrame::_selItem(D_Control* item) {
    if (!item) return;
    // Apart from the reset in _initData, m_selected is handled only here; _onClick later reads the
    // event's key from the row that it holds.
    ChooseActivityRow(m_selected, item, kRows);
    const T_ActivityInfoEx* activity = StaticDB::Instance()->GetActivityInfoEx(item->getTag());
    if (!activity) return;
    const Controls content = ui().In(kContent);
    content.SetText("CanvasTitle.LabelTitle", activity->Name);
    ui().SetVisible(kContent, true);

    auto* comments = ui().Find<D_ListBox>(kComments);
    auto* area = comments && comments->Count() > 0 ? dynamic_cast<D_Canvas*>(comments->Data(0)) : nullptr;
    auto* buttons = ui().Find<D_Canvas>(kButtons);
    auto* textModel = content.Find<D_Label>("LabelComment");
    auto* iconModel = content.Find<D_Canvas>("IconComment");
    auto* buttonModel = content.Find<D_Canvas>("OkBtn");
    // The area is found only through the comment list, so this check also covers the use of that
    // list at the end.
    if (!area || !buttons || !textModel || !iconModel || !buttonModel) return;
    // Every child goes back into the pool once: the pool is emptied first, or a control still pooled from the last
    // choice would be pooled twice and serve two lines.
    m_pool.clear();
    // Everything is hidden here and shown again only when _getContentTmp hands it out, so what a
    // shorter event does not need stays out of sight until a longer one takes it back.
    for (D_Canvas* parent : {area, buttons}) {
        for (D_Control* child : parent->GetControls()) {
            child->setVisible(false);
            m_pool.push_back(child);
        }
    }

    const float scale = D_UI::Instance()->GetScale();
    const float areaWidth = area->getContentSize().width;
    // The upper edge of the space still free: positions count upwards, so y starts at the height
    // of the area and falls with each line.
    float y = area->getContentSize().height;
    const float gap = kIconGap * scale;
    const auto adopt = [](D_Canvas* parent, D_Control* copy) {
        // The name is the number of children before the append. Nothing here removes a child, so
        // two clones in one parent do not get the same name.
        parent->Append(copy, Format("%d", static_cast<int>(parent->GetControls().size())));
        copy->setVisible(true);
    };
    for (const T_ActivityContent& line : activity->Contents) {
        if (line.Type == kTextContent) {
            D_Control* control = _getContentTmp(kTextLine);
            if (!control && (control = textModel->Clone())) adopt(area, control);
            auto* label = dynamic_cast<D_Label*>(control);
            if (!label) continue;
            label->setTag(kTextLine);
            // The model lies in the page and the lines in the list: a line spans the list, and its words keep to the
            // side that the language reads from.
            if (label->Width() != static_cast<int>(areaWidth))
                label->ResetSize(static_cast<int>(areaWidth), label->Height());
            label->SetText(line.DetailContent, true);
            // Measured after SetText, since a pooled label held other words before. The label is
            // placed by its whole box, but y falls only by the height of the words, so spare room
            // in the box leaves no hole: with y 400, a box of 100 and words of 40, the label goes
            // to 300 and the next line starts at 360.
            label->setPosition(0, y - label->getContentSize().height);
            y -= label->getFontContentSize().height;
            continue;
        }
        // Any type other than text is laid out as icons. The first row's height is taken off at
        // once, so an entry without icons still uses up one row.
        const float iconWidth = iconModel->getContentSize().width;
        const float iconHeight = iconModel->getContentSize().height;
        y -= iconHeight;
        // At least 1, so that an area narrower than one icon still gets a margin worked out for
        // one. In an area of 500 with icons of 80 and a gap of 5, 500 / 85 gives 5 icons and a
        // left margin of (500 - 400) / 2 = 50. This sets only the margin; the wrap is decided by x
        // below.
        const int fit = std::max(1, static_cast<int>(areaWidth / (iconWidth + gap)));
        const float x0 = static_cast<float>(static_cast<int>(areaWidth - iconWidth * static_cast<float>(fit)) / 2);
        float x = x0;
        for (const T_ActivityIcon& icon : line.Icons) {
            D_Control* control = _getContentTmp(kIcon);
            if (!control && (control = iconModel->Clone())) adopt(area, control);
            if (!control) continue;
            control->setTag(kIcon);
            const Controls cell(control);
            // Only the low byte tells the kind: 263 (0x107) counts as 7, an item.
            const int kind = icon.Kind & 0xFF;
            if (kind == kItemIcon) {
                // The range is checked before the cast, or an id of 65537 would wrap to 1 and show
                // another item's picture. For an id out of range or unknown the picture is hidden,
                // and the count is still handled below.
                const T_ItemInfo* info = icon.Id >= 0 && icon.Id <= UINT16_MAX
                                             ? StaticDB::Instance()->GetItemDBInfo(static_cast<uint16_t>(icon.Id))
                                             : nullptr;
                cell.SetVisible("Img", info != nullptr);
                if (info) cell.SetImage("Img", info->GetIcon());
            } else {
                cell.SetVisible("Img", true);
                cell.SetImage("Img", Format("ui/res/NewActivityEx/Img_%d.png", kind));
            }
            // Set both ways because a pooled icon may still show the count of an earlier event.
            cell.SetVisible("Label", icon.Count >= 1);
            if (icon.Count >= 1) cell.SetText("Label", Format("x%d", icon.Count));
            // An icon that would cross the right edge starts a new row. With the numbers above,
            // icons stand at 50, 135, 220, 305 and 390; the next x, 475, is past 420 and goes back
            // to 50 one row lower.
            if (x > areaWidth - iconWidth) {
                y -= iconHeight;
                x = x0;
            }
            control->setPosition(x, y);
            x += iconWidth + gap;
        }
    }

    const float buttonWidth = buttonModel->getContentSize().width;
    const float gap2 = kButtonGap * scale;
    const auto count = static_cast<float>(activity->Buttons.size());
    // Centres the row of buttons with gaps only between them. For 3 buttons of 150 and a gap of 10
    // in a width of 600, x is (600 - 450 - 20) / 2 = 65, and the buttons stand at 65, 225 and 385.
    float x = (buttons->getContentSize().width - count * buttonWidth - std::max(0.0f, count - 1) * gap2) / 2;
    for (size_t index = 0; index < activity->Buttons.size(); ++index) {
        const T_ActivityButton& button = activity->Buttons[index];
        D_Control* control = _getContentTmp(kButton);
        if (!control && (control = buttonModel->Clone())) adopt(buttons, control);
        if (!control) continue;
        control->setTag(kButton);
        Controls(control).OnClick("", this, &NewActivityExFrame::_onClick);
        if (auto* label = Controls(control).Find<D_Label>("Label")) {
            // A text id wins over the name written in the table. Both branches set the font, since
            // a pooled button may come from the other one.
            if (button.ButtonNameId != 0) {
                label->SetBmpFont("font_1.fnt");
                label->SetText(GetTextInfo(button.ButtonNameId));
            } else {
                label->SetBmpFont("");
                label->SetText(button.ButtonName);
            }
            // The button's own tag is taken by its kind, which the pool needs, so the index goes
            // on the label.
            label->setTag(static_cast<int>(index));
        }
        if (const Way* way = WayOf(button)) {
            ShowWay(control, *way, WayLine::Above, kButtonLine);
        } else {
            // A pooled button may have been grey, with a line above it, for an earlier event; a
            // jump without a gate must clear both.
            Controls(control).SetGray("", false);
            HideWhatOpens(control);
        }
        control->setPositionX(x);
        x += buttonWidth + gap2;
    }
    // The same row serves every event, so the view goes back to its start instead of staying where
    // the last event was scrolled to.
    comments->AdjustViewAtPos(0, false);
}

void NewActivityExFrame::_onClick(D_Control* sender) {
    PlayClick();
    // The event is looked up again at the click and not kept from the fill, so the index on the
    // label is checked against the buttons that the event has now.
    const T_ActivityInfoEx* activity =
        m_selected ? StaticDB::Instance()->GetActivityInfoEx(m_selected->getTag()) : nullptr;
    const D_Control* label = activity ? Controls(sender).FindOptional("Label") : nullptr;
    if (!label || label->getTag() < 0 || label->getTag() >= static_cast<int>(activity->Buttons.size())) return;
    const T_ActivityButton& button = activity->Buttons[static_cast<size_t>(label->getTag())];
    // Asked again at the click, because the look that _selItem gave the button shows the way only
    // as it was at that time.
    if (const Way* way = WayOf(button); way && !PassOrRefuse(*way)) return;
    switch (static_cast<Jump>(button.ButtonType)) {
        case Jump::InAppPage: return PlatformImpl::getInstance()->OpenGrowserSkip(button.ButtonUrl);
        case Jump::Browser: return PlatformImpl::getInstance()->BrowserToJump(button.ButtonUrl);
        case Jump::Heroes: HeroFrame::Instance()->Show(); return HeroFrame::Instance()->ChangeTab(kHeroTab, 0);
        case Jump::FirstHero:
            HeroFrame::Instance()->Show();
            // When no hero may fight, the hero screen simply stays open without a hero's details.
            if (Hero* hero = FirstFighter()) HeroFrame::Instance()->ShowHeroInfo(hero);
            return;
        case Jump::Dungeons: return DungenMainFrame::Instance()->Show();
        // The two team jumps close this page themselves, before the other screen opens; the
        // remaining cases leave that call out.
        case Jump::TeamDungeon: Close(false); return TeamDungeonFrame::Instance()->Show();
        case Jump::TeamDefence: Close(false); return TeamDefendFrame::Instance()->Show(nullptr);
        case Jump::MonsterAttack:
            // A second condition after the way: the way may be open while the flag is off, and
            // then only the tip is shown.
            if (!g_bMonsterAtk) return showTipInfo(g_strMonsterTime);
            return DefensiveBattleFrame::Instance()->Show();
        case Jump::GemShop: return ShopFrame::Instance()->Show(kGemsTab);
    }
}
