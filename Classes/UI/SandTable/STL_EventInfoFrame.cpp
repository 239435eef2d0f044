/*
 * Shows the treasure event of a sand table field and lets the player open it with the right key.
 * Show stores the field and opens the window only if its event passes the check; _initData then
 * matches the event's Condition_Item against the key table to choose the title, pictures and name.
 * The button tests that same item again before it sends a request, so the colour of the "x1" label
 * is a hint and decides nothing.
 */
#include "UI/SandTable/STL_EventInfoFrame.h"

#include "Data/Records/Item.h"
#include "Data/Records/SandTable.h"
#include "Data/StaticDB.h"
#include "Model/CItemMgr.h"
#include "Net/NetCenter/SandTable.h"
#include "SandTable/SandTableField.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kTitle{34320};
constexpr TextId kOpenWith{34358};
constexpr TextId kEachKey{34361};
constexpr TextId kNoKey{34362};
constexpr int kFinished = 1;

struct Key {
    uint16_t item;
    const char* image;
    TextId title;
};

// Matched by `item` against the event's Condition_Item; an event that asks for another item gets
// no title or picture from here.
constexpr Key kKeys[] = {{71, "ui/res/smain/copperkey.png", 34363},
                         {72, "ui/res/smain/silverkey.png", 34364},
                         {73, "ui/res/smain/goldkey.png", 34365}};

// Null for a null field as well as for an unknown event, so callers need a single test.
const T_STL_Event* EventOf(const SandTableField* field) {
    return field ? StaticDB::Instance()->GetSTLEvent(static_cast<uint16_t>(field->GetEventId())) : nullptr;
}

}  // namespace

STL_EventInfoFrame* STL_EventInfoFrame::m_pThis = nullptr;

STL_EventInfoFrame* STL_EventInfoFrame::Instance() {
    return GlobalFrame(m_pThis);
}

STL_EventInfoFrame::STL_EventInfoFrame() : FormBase("STL_EventInfo.xml", {.centered = true, .mutex = true}) {}

bool STL_EventInfoFrame::_checkEventDataValid() const {
    // The null test must come first, as the later terms use m_field. Event id 0, a finished state
    // or an id without a record each make the event invalid.
    return m_field && m_field->GetEventId() != 0 && m_field->GetEventState() != kFinished && EventOf(m_field);
}

void STL_EventInfoFrame::Show(SandTableField* field) {
    m_field = field;
    if (_checkEventDataValid()) FormBase::Show();
}

bool STL_EventInfoFrame::onBackMenuClick() {
    if (!IsShow()) return FormBase::onBackMenuClick();
    Close(true);
    return true;
}

void STL_EventInfoFrame::_initUI() {
    FormBase::_initUI();
    ui().In("CanvasMain").OnClick("SubMitCanvas", this, &STL_EventInfoFrame::_clickEvt);
    // The card takes the touches that miss its button, without the press zoom.
    if (D_Control* main = ui().Find("CanvasMain")) {
        main->SetTouchEnable(true);
        main->SetZoomEnable(false);
        OverShade(ui().In("CanvasMain").Find("SubMitCanvas"));
    }
}

void STL_EventInfoFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    const Controls main = ui().In("CanvasMain");
    main.SetText("SubMitCanvas.Label", "x1");
    main.SetTextId("LabelTag", kOpenWith);
    main.SetTextId("CanvasItems.OrLabel_1", kEachKey);
}

void STL_EventInfoFrame::_initData() {
    FormBase::_initData();
    const T_STL_Event* event = EventOf(m_field);
    if (!event) return;
    const Controls main = ui().In("CanvasMain");
    for (const Key& key : kKeys) {
        if (key.item != event->Condition_Item) continue;
        main.SetImage("SubMitCanvas.Image", key.image);
        SetTitle(key.title);
        main.SetImage("CanvasItems.ItemCanvs1.ImgIcon", key.image);
        if (const T_ItemInfo* item = CItemMgr::GetItemDBInfo(key.item))
            main.SetTextId("CanvasItems.ItemCanvs1.LabelName", item->NameId);
        // One key is enough: a count of 1 gives a white label and 0 a red one.
        const bool held = CItemMgr::Instance()->GetItemNumByID(key.item) > 0;
        main.SetColor("SubMitCanvas.Label", held ? engine::Color3{255, 255, 255} : engine::Color3{255, 0, 0});
    }
}

void STL_EventInfoFrame::_clickEvt(D_Control*) {
    PlayClick();
    const T_STL_Event* event = EventOf(m_field);
    // Without an event record no key can be tested, so the window simply closes.
    if (!event) return Close(false);
    switch (const ItemUseError error = CItemMgr::Instance()->CheckUseItemValid(event->Condition_Item)) {
        case ItemUseError::None:
            // Only a passed check sends the request and closes the window; a missing key or
            // another refusal leaves it open behind the message.
            RequestGetSandTableEvent();
            Close(true);
            return;
        case ItemUseError::NotHeld: Toast(kNoKey); return;
        default: CItemMgr::Instance()->AlertUseItemError(error, nullptr); return;
    }
}
