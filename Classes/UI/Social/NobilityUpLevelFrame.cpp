/*
 * Celebrates a new title or achievement level with a picture, an effect and its words, and in the
 * regional edition offers to share it. Show takes a kind and an id, looks up their records and
 * keeps just those two numbers; sharing looks the records up again from them. Leaving stops the
 * effect, lets the city screen go on to its achievement check and closes the share dialog if it is
 * still open.
 */
#include "UI/Social/NobilityUpLevelFrame.h"

#include <optional>

#include "App/Globals.h"
#include "Data/Records/Reward.h"
#include "Data/Records/Task.h"
#include "Data/StaticDB.h"
#include "Model/Player.h"
#include "Net/Messages/Task.h"
#include "UI/City/GameFrame.h"
#include "UI/Social/HalvexShareFrame.h"
#include "UI/Social/IHalvexShare.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr TextId kExit{67}, kShare{34182}, kTitleShared{31470};
constexpr int kTitleEffect = 50, kAchievementEffect = 51;
constexpr const char* kShareButton = "HalvexCanvs.ShareBtn";
constexpr const char* kExitButton = "HalvexCanvs.ExitBtn";

// The picture and words of a celebration; empty when its records are missing.
struct Celebrated {
    std::string picture;
    TextId text = 0;
    TextId shareText = 0;
};

std::optional<Celebrated> Look(HalvexShowType kind, int id) {
    StaticDB& tables = *StaticDB::Instance();
    if (kind == HalvexShowType::Nobility) {
        const T_NobilityInfo* title = tables.GetNobilityInfo(id);
        if (!title) return std::nullopt;
        return Celebrated{title->Icon, title->RankId, kTitleShared};
    }
    // The range is checked before the id is narrowed to 16 bits. Without that, 65536 would wrap to
    // 0 and celebrate another task.
    if (kind != HalvexShowType::Achievement || id < 0 || id > UINT16_MAX) return std::nullopt;
    const ExtendTaskInfo* task = tables.GetTaskInfo(static_cast<uint16_t>(id));
    const AchievementTask* progress = GetMainPlayer()->GetAchievementTask(id);
    if (!task || !progress) return std::nullopt;
    // The level looked up is one above the player's stage: a stage of 2 reads the record of level
    // 3. The task, the player's progress and the level record must all exist, or there is nothing
    // to celebrate.
    const TaskLevelInfo* level = tables.GetTaskLevelInfo(static_cast<uint16_t>(id), static_cast<uint8_t>(progress->stage + 1));
    if (!level) return std::nullopt;
    return Celebrated{task->ImageIcon, level->TextId, level->TextId2};
}

}  // namespace

NobilityUpLevelFrame* g_pNobilityUpLevelFrame = nullptr;

NobilityUpLevelFrame* NobilityUpLevelFrame::Instance() {
    return GlobalFrame(g_pNobilityUpLevelFrame);
}

NobilityUpLevelFrame::NobilityUpLevelFrame() : FormBase("NobilityUpLevel.xml", {.centered = true, .mutex = true}) {}

void NobilityUpLevelFrame::_initUI() {
    FormBase::_initUI();
    if (!m_pFrame) return;
    ui().SetVisible("HalvexCanvs", IsHalvexVersion());
    // Elsewhere the canvas with both buttons is hidden, so they are left without handlers.
    if (!IsHalvexVersion()) return;
    ui().OnClick(kShareButton, this, &NobilityUpLevelFrame::_btnClick);
    ui().OnClick(kExitButton, this, &NobilityUpLevelFrame::_btnClick);
}

void NobilityUpLevelFrame::_setText() {
    FormBase::_setText();
    ui().SetTextId(std::string(kExitButton) + ".Label", kExit);
    ui().SetTextId(std::string(kShareButton) + ".Label", kShare);
}

void NobilityUpLevelFrame::_initData() {
    m_kind = 0;
    if (g_pIHalvexShare) g_pIHalvexShare->ReSetShareAll();
    // Share is made touchable and coloured again, so a state left from an earlier celebration does
    // not carry over.
    ui().SetEnabled(kShareButton, true);
    ui().SetGray(std::string(kShareButton) + ".ImgBkg", false);
}

void NobilityUpLevelFrame::Show(HalvexShowType kind, int id) {
    const std::optional<Celebrated> look = Look(kind, id);
    // Looking up comes before showing, so an id without records leaves the screen untouched
    // instead of opening an empty celebration.
    if (!look) return;
    if (kind == HalvexShowType::Nobility && GameFrame::m_pThis) GameFrame::m_pThis->UpdateNobilityIcon();
    FormBase::Show();
    // Stored after the base Show, because _initData sets the kind back to 0 and would wipe a value
    // stored earlier.
    m_kind = static_cast<int>(kind);
    m_id = id;
    const Controls result = ui().In("CanvasResult");
    result.SetImage("ImageNobility", look->picture);
    m_effect.Restart(kind == HalvexShowType::Nobility ? kTitleEffect : kAchievementEffect, result.Find("CanvasPlay"));
    const bool title = kind == HalvexShowType::Nobility;
    // The layout has a label for each kind; one is shown and filled, the other hidden.
    result.SetVisible("LabelTitle_1", title);
    result.SetVisible("LabelTitle_2", !title);
    result.SetTextId(title ? "LabelTitle_1" : "LabelTitle_2", look->text);
}

void NobilityUpLevelFrame::_btnClick(D_Control* sender) {
    PlayClick();
    // Whatever is not the share button counts as leaving.
    sender->GetName() == "ShareBtn" ? _share() : _exit();
}

void NobilityUpLevelFrame::_exit() {
    Close(false);
    m_effect.Stop();
    if (GameFrame::m_pThis) GameFrame::m_pThis->CheckPlayAchievementTask();
    if (IsShown(HalvexShareFrame::m_pThis)) HalvexShareFrame::m_pThis->Close(false);
}

// The buttons are hidden while the dialog takes its picture of the screen.
void NobilityUpLevelFrame::_share() {
    // A kind of 0, as _initData leaves it, matches neither celebration, so nothing would be
    // shared.
    const std::optional<Celebrated> look = Look(static_cast<HalvexShowType>(m_kind), m_id);
    if (!look) return;
    ui().SetVisible(kShareButton, false);
    ui().SetVisible(kExitButton, false);
    const bool title = m_kind == static_cast<int>(HalvexShowType::Nobility);
    HalvexShareFrame::Instance()->Show(GetTextInfo(look->shareText),
                                       title ? E_HalvexShareTextType::Nobility : E_HalvexShareTextType::Achievement, this);
    // The buttons return as soon as Show does, so the picture has to be taken within that call.
    ui().SetVisible(kShareButton, true);
    ui().SetVisible(kExitButton, true);
}
