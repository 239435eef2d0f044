/*
 * Shows one of the fixed texts in kInfos and then returns to the form that opened it. Show stores
 * the kind and the owner before the frame opens, _initData looks the kind up, and _closeClickEvt
 * passes the owner to ReturnTo.
 */
#include "UI/City/InfoFrame.h"

#include <map>

#include "Data/Lookup.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

struct InfoTexts {
    TextId title;  // 0 for none
    TextId content;
};

const std::map<E_InfoType, InfoTexts> kInfos{
    {E_InfoType::Honour, {23, 116}}, {E_InfoType::Protection, {1204, 117}}, {E_InfoType::Plain, {0, 34162}}};

}  // namespace

InfoFrame* InfoFrame::m_pThis = nullptr;

InfoFrame* InfoFrame::Instance() {
    return GlobalFrame(m_pThis);
}

InfoFrame::InfoFrame() : FormBase("InfoFrame.xml", {.centered = true, .mutex = true}) {}

void InfoFrame::Show(E_InfoType kind, FormBase* owner) {
    m_kind = kind;
    m_owner = owner;
    Show();
}

void InfoFrame::_initUI() {
    FormBase::_initUI();
    if (m_pCloseImg) OverShade(m_pCloseImg);
}

void InfoFrame::_initData() {
    // A kind with no entry leaves title and content untouched.
    const InfoTexts* texts = Find(kInfos, m_kind);
    if (!texts) return;
    if (texts->title != 0) {
        SetTitle(texts->title);
    } else {
        // The frame is reused, so a kind without a title has to clear the one before it.
        SetTitle(std::string());
    }
    ui().SetTextId("ContentLabel", texts->content);
}

void InfoFrame::_closeClickEvt(D_Control* sender) {
    FormBase::_closeClickEvt(sender);
    ReturnTo(std::exchange(m_owner, nullptr));
}
