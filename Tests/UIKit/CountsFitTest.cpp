// The places where a large count is shown, grouped in thousands, hold the widest figure that the game's stores,
// prices and boards reach, in either language and window: unshrunk, inside the window, clear of what lies beside.
#include <filesystem>

#include "App/Format.h"
#include "App/Globals.h"
#include "Support/TextFit.h"
#include "Displays.h"
#include "Toolkit.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"

namespace {

struct Place {
    const char* layout;
    const char* list;   // a list whose row holds the label, or empty
    const char* label;  // its path in the layout, or in the row
    const char* widest;
};

// Eight stores of the top level hold a few millions; the dearest building costs 220,000.
const Place kPlaces[] = {
    {"shop.xml", "", "ButtomCanvas.MoneyCanvas.Label", "4,000,000"},
    {"shop.xml", "", "ButtomCanvas.CrystalCanvas.Label", "4,000,000"},
    {"shop.xml", "", "ButtomCanvas.CashCanvas.Label", "99,999"},
    {"shop.xml", "SubCanvas.SubListBox", "ItemCanvas_1.ItemCreateCanvas.ProduceCanvs.ProduceLabel", "220,000"},
    {"Rank.xml", "CanvsMain.RankList", "ItemCanvs.PowerCanvas.LabelNum", "999,999"},
    {"Rank.xml", "CanvsMain.ConsortiaListBox_Wealth", "ItemCanvs.NumCanvas.LabelNum", "9,999,999"},
    {"Rank.xml", "CanvsMain.ConsortiaListBox_Power", "ItemCanvs.NumCanvas.LabelNum", "9,999,999"},
    {"MyConsortia.xml", "CanvsRank.ConsortiaListBox", "ItemCanvs.LimitBattlePowerCanvas.LabelNum", "100,000"},
    {"BattleReport.xml", "", "CanvasCenter.CanvasRes.CanvasMoney.LabelNum", "999,999"},
    {"BattleReport.xml", "", "CanvasCenter.CanvasRes.CanvasCrystal.LabelNum", "999,999"},
    {"BattleReport.xml", "", "CanvasCenter.CanvasRes.CanvasExp.LabelNum", "99,999"},
    {"BattleReport.xml", "", "CanvasCenter.CanvasRes.CanvasHonor.LabelNum", "99,999"},
    {"BattleReport.xml", "", "CleanCanvs.CleanBtn.NumLabel", "250,000"},
    {"DungenMain.xml", "", "CanvasSub.ButtomCanvas.MoneyCanvas.LabelNum", "125,000"},
    {"DungenMain.xml", "", "CanvasSub.ButtomCanvas.CrystalCanvas.LabelNum", "125,000"},
    {"DungenMain.xml", "", "CanvasSub.ButtomCanvas.CanvasClean.NumLabel", "250,000"},
    {"Battle.xml", "", "CanvasRightTop.MoneyCanvas.LabelNum", "1,000,000"},
    {"Battle.xml", "", "CanvasRightTop.CrystalCanvas.LabelNum", "1,000,000"},
};

class CountsFit : public Toolkit, public testing::WithParamInterface<Display> {
protected:
    CountsFit() : Toolkit(GetParam().window) {
        g_Lang = GetParam().language;
        FrameManager::Instance()->Init();
    }
};

TEST_P(CountsFit, TheWidestFigureKeepsToItsPlate) {
    for (const Place& place : kPlaces) {
        SCOPED_TRACE(Format("%s %s", place.layout, place.label));
        m_frame = FrameManager::Instance()->CreateFrame(place.layout);
        ASSERT_NE(m_frame, nullptr);
        m_frame->Center();
        m_frame->SetVisible(true);
        m_frame->GetRoot()->reloadTexture();
        D_Control* row = nullptr;
        if (*place.list) {
            auto* list = Controls(m_frame.get()).Find<D_ListBox>(place.list);
            ASSERT_NE(list, nullptr);
            row = list->Append(true, "");
            runFrames(1);
        }
        auto* label =
            row ? Controls(row).Find<D_Label>(place.label) : Controls(m_frame.get()).Find<D_Label>(place.label);
        ASSERT_NE(label, nullptr);
        label->SetText(place.widest);
        runFrames(1);
        EXPECT_THAT(ShrunkTexts(label->getParent()), testing::IsEmpty());
        const engine::Rect words = label->GetTextNode()->getWorldBoundingBox();
        const engine::Size window = D_UI::GetScreenSize();
        EXPECT_TRUE(words.minX() >= 0 && words.maxX() <= window.width) << "the figure leaves the window";
        const engine::Rect plate = label->getParent()->getWorldBoundingBox();
        EXPECT_TRUE(words.minX() >= plate.minX() - 1 && words.maxX() <= plate.maxX() + 1)
            << "the figure leaves its plate";
        for (const engine::Node* other : label->getParent()->getChildren()) {
            const auto* beside = dynamic_cast<const D_Control*>(other);
            if (!beside || beside == label || !beside->isVisible()) continue;
            const engine::Rect area = beside->getWorldBoundingBox();
            if (area.contains({words.minX(), words.minY()}) && area.contains({words.maxX(), words.maxY()})) continue;
            const engine::Rect both = words.intersection(area);
            EXPECT_TRUE(both.size.width < 1 || both.size.height < 1) << "the figure runs into " << beside->GetName();
        }
        m_frame.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, CountsFit,
                         testing::ValuesIn(kDisplays), testing::PrintToStringParamName());

}  // namespace
