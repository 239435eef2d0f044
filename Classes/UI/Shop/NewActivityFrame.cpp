/*
 * Lists the events current at the server's time and shows the details of the chosen one, the first
 * by default. _initData fills the rows and tags each with its event's key; _selItem looks the
 * event up by that tag, fills the texts and passes the key on to the tag of the single button.
 * _onClick and _setText then work from the button's tag alone, so it must be set whenever the
 * choice changes.
 */
#include "UI/Shop/NewActivityFrame.h"

#include "App/AuthManager.h"
#include "App/Format.h"
#include "App/PlatformImpl.h"
#include "App/TextUtil.h"
#include "Data/Records/Web.h"
#include "Data/StaticDB.h"
#include "Model/Player.h"
#include "UI/Shop/ActivityList.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr TextId kNothingOn{174532};
constexpr TextId kTitle{34282}, kTimeTag{34264}, kCommentTag{34265}, kRewardTag{1402}, kBuyGems{34268}, kMore{34286};
// Values of TaskID, which decides whether there is a button, what it says and where it leads.
constexpr uint8_t kNoButton = 0, kGemShop = 1, kPage = 2;
constexpr int kGemsTab = 4;
constexpr const char* kList = "CanvasInfo.CanvasLeft.ActivityListBox";
constexpr const char* kContent = "CanvasInfo.CanvasContent";
constexpr const char* kEmpty = "CanvasInfo.CanvasLeft.LabelEmpty";
constexpr ActivityRowLook kRows{.art = "ui/res/NewActivity",
                                .startLabel = "LabelTime1",
                                .endLabel = "LabelTime2",
                                .picture = "ui/res/NewActivity/btn.png",
                                .chosenPicture = "ui/res/NewActivity/btn_seleted.png"};

// A page event without an address gets no button, since SignedLink would have nothing but the key
// to put into the link.
bool HasButton(const T_ActivityInfo& activity) {
    return activity.TaskID != kNoButton && !(activity.TaskID == kPage && activity.Url.empty());
}

}  // namespace

NewActivityFrame* NewActivityFrame::m_pThis = nullptr;

NewActivityFrame* NewActivityFrame::Instance() {
    return GlobalFrame(m_pThis);
}

NewActivityFrame::NewActivityFrame() : FormBase("NewActivity.xml", {.centered = true, .mutex = true}) {}

std::string NewActivityFrame::SignedLink(const std::string& url, const std::string& accessKey) {
    // Only the key is encoded; the address is taken as it stands. With the key "a+b", "page"
    // becomes "page?signed_key=a%2Bb" and "page?id=5" becomes "page?id=5&signed_key=a%2Bb".
    return url + (url.find('?') == std::string::npos ? "?signed_key=" : "&signed_key=") + UrlEncode(accessKey);
}

bool NewActivityFrame::IsCurrent(const T_ActivityInfo& activity, int64_t now) {
    return IsCurrentActivity(activity, now);
}

void NewActivityFrame::_initUI() {
    FormBase::_initUI();
    if (!m_pFrame) return;
    // Bound once for all events, because the handler learns the event from the button's tag.
    ui().In(kContent).OnClick("OkBtn", this, &NewActivityFrame::_onClick);
}

void NewActivityFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    ui().SetTextId(kEmpty, kNothingOn);
    const Controls content = ui().In(kContent);
    content.SetTextId("LabelTimeTag", kTimeTag);
    content.SetTextId("LabelCommentTag", kCommentTag);
    content.SetTextId("LabelRewardCommentTag", kRewardTag);
    const D_Control* button = content.Find("OkBtn");
    // The button's words depend on the chosen event, so they are set again here only while the
    // button shows. A hidden button has no event that needs them.
    if (!button || !button->isVisible()) return;
    const T_ActivityInfo* activity = StaticDB::Instance()->GetActivityInfo(button->getTag());
    if (activity) content.SetTextId("OkBtn.Label", activity->TaskID == kGemShop ? kBuyGems : kMore);
}

void NewActivityFrame::_initData() {
    // The rows are filled anew below, so no earlier row may still count as the chosen one.
    m_selected = nullptr;
    ui().SetVisible(kContent, false);
    const StaticDB& tables = *StaticDB::Instance();
    const std::vector<const T_ActivityInfo*> listed = CurrentActivities<T_ActivityInfo>(
        [&](int key) { return tables.GetActivityInfo(key); }, GetMainPlayer()->GetServerTimeLong());
    ui().SetVisible(kEmpty, listed.empty());
    D_ListBox* list = ui().FillList(kList, static_cast<int>(listed.size()), [&](Controls row, int index) {
        const T_ActivityInfo& activity = *listed[static_cast<size_t>(index)];
        // _selItem reads the key from this tag, also for the first row, which is chosen without a
        // click.
        row.SetTag("ItemCanvas", activity.Key);
        row.OnClick("ItemCanvas", this, &NewActivityFrame::_itemClick, activity.Key);
        ShowActivityRow(row.In("ItemCanvas"), activity, kRows);
    });
    if (list && list->Count() > 0) _selItem(Controls(list->Data(0)).Find("ItemCanvas"));
}

void NewActivityFrame::_itemClick(D_Control* item) {
    const auto* list = ui().Find<D_ListBox>(kList);
    if (list && !list->IsClicked()) return;  // a drag of the list
    PlayClick();
    _selItem(item);
}

void NewActivityFrame::_selItem(D_Control* item) {
    if (!item) return;
    // Marks the new row and is given the old one, so that the two can change their pictures; both
    // come from kRows.
    ChooseActivityRow(m_selected, item, kRows);
    const T_ActivityInfo* activity = StaticDB::Instance()->GetActivityInfo(item->getTag());
    if (!activity) return;
    const Controls content = ui().In(kContent);
    content.SetText("CanvasTitle.LabelTitle", activity->Name);
    content.SetText("LabelTime", activity->Time);
    content.SetText("LabelComment", activity->Comment);
    content.SetText("LabelRewardComment", activity->RewardComment);
    ui().SetVisible(kContent, true);
    // Set even when the button is about to be hidden, so the tag does not keep the key of an
    // earlier event.
    content.SetTag("OkBtn", activity->Key);
    const bool button = HasButton(*activity);
    content.SetVisible("OkBtn", button);
    if (button) content.SetTextId("OkBtn.Label", activity->TaskID == kGemShop ? kBuyGems : kMore);
}

void NewActivityFrame::_onClick(D_Control* sender) {
    PlayClick();
    // An event that is no longer in the tables makes the click do nothing.
    const T_ActivityInfo* activity = StaticDB::Instance()->GetActivityInfo(sender->getTag());
    if (!activity) return;
    if (activity->TaskID == kGemShop) return ShopFrame::Instance()->Show(kGemsTab);
    // Every TaskID but the gem shop's ends here. The access key is fetched at the click, so the
    // link carries the one held at that moment.
    PlatformImpl::getInstance()->OpenGrowserSkip(SignedLink(activity->Url, AuthManager::Instance()->GetAccessKey()));
}
