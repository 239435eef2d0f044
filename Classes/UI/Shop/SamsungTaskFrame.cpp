/*
 * Shows one partner-store task at a time: its name, its status and a button that hands over to the
 * platform layer. The tasks come from an XML file that is read once, while their progress comes
 * from the main player. CheckIcoShow pairs the first open task with its progress and shows or
 * hides the city icon to match. The drawing, click and award methods work on that choice, so it
 * has to run before them and again after progress changes, which Refresh does while the form is
 * open.
 */
#include "UI/Shop/SamsungTaskFrame.h"

#include <tinyxml.h>

#include "App/AudioManager.h"
#include "App/Globals.h"
#include "App/PlatformImpl.h"
#include "App/Settings.h"
#include "App/Tinyxml_loader.h"
#include "Model/Player.h"
#include "Net/Messages/Task.h"
#include "UI/City/GameFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"
#include "UIKit/LabelUtils.h"

namespace {

constexpr TextId kTitle{34388};
constexpr TextId kRewardCaption{34396};
constexpr TextId kGo{34049};
constexpr TextId kNotDone{34391}, kDone{34392};
constexpr SoundId kHandOverSound = 10;
constexpr float kStatusGap = 8;
constexpr const char* kTaskFile = "zt_data/SamsungTask.xml";
constexpr const char* kPartnerApps[] = {"com.samsung.carnival.evaluation", "com.samsung.carnival"};
constexpr const char* kInfo = "CanvasMain.CanvsTop.InfoCanvs";
constexpr const char* kGoButton = "CanvasMain.ButtomCanvas.GoBtn";

// A finished task stays open until its reward is claimed: finished 1 with claimed 0 is open, 1
// with 1 is not.
bool Open(const AchievementTask& task) {
    return !(task.finished == 1 && task.claimed == 1);
}

int NumberOf(const TiXmlElement& element, const char* name) {
    int value = 0;
    // A missing or non-numeric attribute leaves value untouched, so the result is 0.
    element.QueryIntAttribute(name, &value);
    return value;
}

}  // namespace

SamsungTaskFrame* SamsungTaskFrame::m_pThis = nullptr;

SamsungTaskFrame* SamsungTaskFrame::Instance() {
    return GlobalFrame(m_pThis);
}

SamsungTaskFrame::SamsungTaskFrame() : FormBase("SamsungTask.xml", {.centered = true, .mutex = true}) {
    // The app lookup runs once per constructed frame, in one edition only, and a single installed
    // app is enough.
    if (g_GameID != Settings().editionWithPartnerStoreTasks) return;
    for (const char* app : kPartnerApps)
        if (PlatformImpl::getInstance()->IsInstalled(app)) {
            m_installed = true;
            return;
        }
}

void SamsungTaskFrame::Show() {
    FormBase::Show();
}

void SamsungTaskFrame::Close(bool animate) {
    FormBase::Close(animate);
}

void SamsungTaskFrame::_loadTasks() {
    if (m_loaded) return;
    // Set before the file is read, so a failed load leaves the list empty and is not tried again.
    // Loading once also keeps m_current, a pointer into m_tasks, valid.
    m_loaded = true;
    const auto document = Tinyxml_loader::LoadTiXmlCodument(kTaskFile, true);
    const TiXmlElement* root = document ? document->RootElement() : nullptr;
    if (!root) return;
    for (const TiXmlElement* element = root->FirstChildElement(); element; element = element->NextSiblingElement()) {
        Task task{.kind = NumberOf(*element, "KindID"), .name = TextId(NumberOf(*element, "NameID"))};
        for (const TiXmlElement* level = element->FirstChildElement(); level; level = level->NextSiblingElement())
            task.levels.push_back({NumberOf(*level, "RewardNum"), TextId(NumberOf(*level, "TextId"))});
        m_tasks.push_back(std::move(task));
    }
}

void SamsungTaskFrame::CheckIcoShow() {
    m_current = nullptr;
    m_progress = nullptr;
    if (!IsHalvexVersion() && m_installed) {
        _loadTasks();
        for (const Task& task : m_tasks) {
            const AchievementTask* progress = GetMainPlayer()->GetAchievementTask(task.kind);
            // Tasks the player has no progress for are passed over. With a claimed task, one
            // without progress and a finished unclaimed one, the third is chosen.
            if (!progress) continue;
            m_progress = progress;
            if (Open(*progress)) {
                m_current = &task;
                break;
            }
        }
        // Without an open task, m_progress would still point at the last claimed one.
        if (!m_current) m_progress = nullptr;
    }
    GameFrame::Instance()->ShowControl("SamsungTaskCanvas", m_current != nullptr);
}

void SamsungTaskFrame::Refresh() {
    if (!IsShow()) return;
    CheckIcoShow();
    if (m_current) return _initData();
    // No open task is left to draw.
    Close(false);
}

void SamsungTaskFrame::TaskCompleted() {
    if (m_current) GetMainPlayer()->GainAchievementAward(m_current->kind);
}

void SamsungTaskFrame::_initUI() {
    FormBase::_initUI();
    OverShade(ui().OnClick(kGoButton, this, &SamsungTaskFrame::_clickEvt));
    _loadTasks();
}

void SamsungTaskFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    ui().SetTextId("CanvasMain.ButtomCanvas.RewardLabel", kRewardCaption);
    ui().SetTextId(std::string(kGoButton) + ".Label", kGo);
}

void SamsungTaskFrame::_initData() {
    if (!m_current || !m_progress) return;
    const Controls info = ui().In(kInfo);
    info.SetTextId("NameLabel", m_current->name);
    // Guards the front() call below, which needs at least one level.
    if (m_current->levels.empty()) return;
    // Must follow the setting of the name, whose text decides where the status goes.
    PlaceAfterText(*info.Find<D_Label>("NameLabel"), *info.Find<D_Label>("StatusLabel"), kStatusGap);
    info.SetTextId("ContentLabel", m_current->levels.front().text);
    const bool finished = m_progress->finished == 1;
    info.SetTextId("StatusLabel", finished ? kDone : kNotDone);
    ui().SetGray(std::string(kGoButton) + ".BkgImg", !finished);
    ui().SetEnabled(kGoButton, finished);
}

void SamsungTaskFrame::_clickEvt(D_Control*) {
    // Only a finished, unclaimed task passes. The award itself is requested in TaskCompleted, not
    // here.
    if (!m_current || !m_progress || m_progress->finished != 1 || m_progress->claimed == 1) return;
    AudioManager::Instance()->PlayEffect(kHandOverSound);
    PlatformImpl::getInstance()->Invoker_Samsung_Task();
}
