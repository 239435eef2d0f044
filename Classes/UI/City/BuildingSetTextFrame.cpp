/*
 * Show copies the sign's id, length limit and present text into members, and _initData fills the
 * edit box and the price from them. After that the edit box holds the working copy of the text:
 * _textChanged reads it to update the counter and the confirm button, and _confirmClicked reads it
 * again before it sends the text or, when crystal is short, hands this form to PayAlertFrame.
 */
#include "UI/City/BuildingSetTextFrame.h"

#include "App/Format.h"
#include "Engine/Utf8.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Net/Messages/Building.h"
#include "Net/Messages/TypedTexts.h"
#include "Net/NetCenter/Building.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_EditBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/Prices.h"

namespace {

constexpr TextId kNothingTyped{71};
constexpr TextId kTitle{769};
constexpr TextId kCharactersLeft{771};

constexpr const char* kEditBox = "CanvasMain.NameEditBox";
constexpr const char* kConfirm = "CanvasMain.CanvsOK";

constexpr int kPrice = 100000;  // crystal
constexpr int kTopMargin = 20;  // high up, clear of an on-screen keyboard

bool CanAfford() {
    return GetMainPlayer()->GetCrystal() >= kPrice;
}

}  // namespace

BuildingSetTextFrame* BuildingSetTextFrame::m_pThis = nullptr;

BuildingSetTextFrame* BuildingSetTextFrame::Instance() {
    return GlobalFrame(m_pThis);
}

BuildingSetTextFrame::BuildingSetTextFrame() : FormBase("BuildingSetText.xml", {.mutex = true}) {}

void BuildingSetTextFrame::Show(Building* sign) {
    if (!sign) return;
    m_buildingId = sign->GetID();
    // The limit follows the kind of sign: a building that is not a small sign gets the large
    // sign's limit.
    m_maxCharacters =
        static_cast<int>(sign->Is(BuildingKind::SmallSign) ? TypedText::kSmallSign : TypedText::kLargeSign);
    m_currentText = GetMainPlayer()->GetBuildingText(m_buildingId);
    Show();
}

void BuildingSetTextFrame::_initUI() {
    FormBase::_initUI();
    D_Control* confirm = ui().OnClick(kConfirm, this, &BuildingSetTextFrame::_confirmClicked);
    auto* box = ui().Find<D_EditBox>(kEditBox);
    if (!confirm || !box) return;
    confirm->SetEvtPriority(TouchPriority::kButton);
    box->SetEvtPriority(TouchPriority::kButton);
    box->setTextChangedHandler(this, &BuildingSetTextFrame::_textChanged);

    const engine::Size screen = D_UI::GetScreenSize();
    // Centred across, and measured from the bottom upwards: on a screen 640 high a frame 300 high
    // gets y = 320, so its upper edge lies at 620, 20 below the screen's top.
    m_pFrame->SetPosition((screen.width - m_pFrame->Width()) / 2, screen.height - m_pFrame->Height() - kTopMargin);
}

void BuildingSetTextFrame::_initData() {
    SetTitle(kTitle);
    ShowPrice(ui().In(kConfirm), "Label", kPrice, CanAfford());
    if (auto* box = ui().Find<D_EditBox>(kEditBox)) {
        // Two limits hold at once, characters for the sign and bytes for the message's text field,
        // because one character can take several bytes.
        box->setInputLimits(m_maxCharacters, kFieldBytes<decltype(MSG_REQUEST_CHANGEBUILDINGSTR::text)>);
        box->SetText(m_currentText);
    }
    // Brings the counter and the button into line with the starting text, also when that is empty.
    _textChanged();
}

std::string BuildingSetTextFrame::_typed() const {
    const auto* box = ui().Find<D_EditBox>(kEditBox);
    return box ? box->GetText() : std::string();
}

void BuildingSetTextFrame::_textChanged() {
    // Counts decoded characters, not bytes: "é" takes two bytes in UTF-8 but uses up one
    // character.
    const auto characters = static_cast<int>(engine::decodeUtf8(_typed()).size());
    // A paste can overshoot the limit. Setting the text cuts it, and leads here again.
    if (characters > m_maxCharacters) return ui().Find<D_EditBox>(kEditBox)->SetText(_typed());
    ui().SetText("CanvasMain.TxtLabel", Format(GetTextInfo(kCharactersLeft), m_maxCharacters - characters));
    if (D_Control* confirm = ui().Find(kConfirm)) confirm->SetTouchEnable(characters > 0);
    ui().In(kConfirm).SetGray("ImgBkg", characters == 0);
}

void BuildingSetTextFrame::_confirmClicked() {
    if (_typed().empty()) return Toast(kNothingTyped);
    if (CanAfford()) return DoRequestChangeBuildingStr();
    PayAlertFrame::DoPay(E_PayInfoType::Crystal, kPrice, E_PayAlertType::ChangeBuildingText, {}, this);
}

void BuildingSetTextFrame::DoRequestChangeBuildingStr() {
    // Reads the box afresh and drops empty text here too, because this method is public and can be
    // reached without _confirmClicked.
    const std::string text = _typed();
    if (!text.empty()) RequestChangeBuildingStr(static_cast<uint16_t>(m_buildingId), text);
}
