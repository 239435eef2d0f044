/*
 * Lists the guild's territory buffs, one line of text each, from the player's guild data.
 * _initData pairs each buff with its record's text and has ValueText turn the stored number into
 * the form shown.
 */
#include "UI/Guild/FortifiedBuffFrame.h"

#include "App/Format.h"
#include "Data/Records/Territory.h"
#include "Data/StaticDB.h"
#include "Model/Player.h"
#include "Net/Messages/Guild.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr TextId kTitle{34721};
constexpr int kWholeBuff = 103;
constexpr int kHundredths = 100;

}  // namespace

FortifiedBuffFrame* FortifiedBuffFrame::m_pThis = nullptr;

FortifiedBuffFrame* FortifiedBuffFrame::Instance() {
    if (!m_pThis) {
        m_pThis = engine::make<FortifiedBuffFrame>();
        // Takes a reference on behalf of m_pThis, so the one frame is kept for later calls.
        m_pThis->retain();
    }
    return m_pThis;
}

FortifiedBuffFrame::FortifiedBuffFrame() : FormBase("FortifiedBuff.xml", {.centered = true, .mutex = true}) {}

std::string FortifiedBuffFrame::ValueText(int buffType, int value) {
    // This type's value is already a whole number; the others are stored in hundredths. So 500
    // gives "5", 250 gives "2.5" and 1234 gives "12.3", the decimal appearing only when the
    // division leaves a remainder.
    if (buffType == kWholeBuff) return Format("%d", value);
    if (value % kHundredths == 0) return Format("%d", value / kHundredths);
    return Format("%.1f", value * 0.01);
}

void FortifiedBuffFrame::_initUI() {
    FormBase::_initUI();
    ui().OnClick("AwardCanvas.CloseImg", this, &FortifiedBuffFrame::_closeClicked);
}

void FortifiedBuffFrame::_closeClicked() {
    Close();
}

void FortifiedBuffFrame::_setText() {
    FormBase::_setText();
    ui().SetTextId("AwardCanvas.TitleLabel", kTitle);
}

void FortifiedBuffFrame::_initData() {
    std::vector<std::string> rows;
    for (const TerritoryBuff& buff : GetMainPlayer()->GetConsortia().territoryBuffs) {
        // An entry with a zero id or value ends the list, as does one without a record, so entries
        // after it aren't shown even if they are filled.
        if (buff.id == 0 || buff.value == 0) break;
        const T_FortBuffInfo* record = StaticDB::Instance()->GetJudianBuffInfoByType(buff.id);
        if (!record) break;
        rows.push_back(Format(GetTextInfo(record->dis), ValueText(buff.id, buff.value)));
    }
    ui().FillList("AwardCanvas.ListBox", rows,
                  [](Controls row, const std::string& text) { row.SetText("Label", text); });
}
