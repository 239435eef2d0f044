// A new achievement or title appears in the middle of the city display and flies to its button.
#include <limits>

#include "App/AudioManager.h"
#include "App/Format.h"
#include "App/Settings.h"
#include "Data/Records/Reward.h"
#include "Data/Records/Task.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "Engine/Actions.h"
#include "Guide/IGuideFrame.h"
#include "Guide/SkipPlace.h"
#include "Guide/StepManager.h"
#include "Scene/Nodes/DrawnBox.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/City/GameFrame.h"
#include "UI/City/GameFrame/Paths.h"
#include "UI/Social/NobilityUpLevelFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"

using namespace city_hud;
using namespace engine::actions;

namespace {

constexpr int kRaysEffect = 13;
constexpr TextId kAchievementReached{174150};  // "Achievement reached: %s"
constexpr float kCaptionGap = 8;               // between the icon, as it first shows, and its caption
constexpr SoundId kSoundFanfare = 801;
constexpr float kCaptionFadeIn = 0.3f, kCaptionFadeOut = 3;  // seconds, as a toast's words fade
constexpr const char* kCaptionClearTimer = "caption clear";
constexpr float kCaptionClearEvery = 0.1f;  // seconds
constexpr float kCaptionStep = 12;          // design units of each move up or down
constexpr float kCaptionMargin = 8;         // design units from the screen's edge
constexpr float kSpotStep = 12;             // design units between the places tried for a celebration
// Covering the display's buttons and figures, or a guide's card and what it names, costs a celebration this many times
// what covering as much of the town does.
constexpr float kOverTheDisplay = 10;

// The caption's words with the plate behind them, which reaches past them.
engine::Rect CaptionBox(const D_Label& caption) {
    engine::Rect box = caption.getWorldBoundingBox();
    for (const engine::Node* part : caption.getChildren()) {
        if (!part->isVisible()) continue;
        const engine::Rect drawn = part->getWorldBoundingBox();
        const float left = std::min(box.minX(), drawn.minX()), bottom = std::min(box.minY(), drawn.minY());
        box = {left, bottom, std::max(box.maxX(), drawn.maxX()) - left, std::max(box.maxY(), drawn.maxY()) - bottom};
    }
    return box;
}

// What a celebration's caption draws: its words on their plate.
engine::Rect CaptionDrawn(const D_Label& caption) {
    engine::Rect box;
    for (const engine::Node* part : caption.getChildren())
        if (part->isVisible()) box = Union(box, part->getWorldBoundingBox());
    return box;
}

// What a celebration keeps off, and what covering a square pixel of each costs: the display and a guide's card with
// what it names, then the town's buildings and sites that the view shows the player.
struct Kept {
    std::vector<engine::Rect> display, town;
};

float CostAt(const engine::Rect& at, const Kept& kept) {
    const auto covered = [&](const std::vector<engine::Rect>& parts) {
        float area = 0;
        for (const engine::Rect& part : parts) {
            if (!at.intersects(part)) continue;
            const engine::Rect both = at.intersection(part);
            area += both.size.width * both.size.height;
        }
        return area;
    };
    return covered(kept.display) * kOverTheDisplay + covered(kept.town);
}

// How far a part of a celebration at `home` moves to the nearest place on the window that covers least of what it keeps
// off, its top no higher than `ceiling`: nowhere where it covers nothing there.
engine::Point LeastCoveredShift(const engine::Rect& home, const Kept& kept, float ceiling) {
    const engine::Size screen = D_UI::GetScreenSize();
    const float scale = D_UI::Instance()->GetScale();
    const float step = kSpotStep * scale, margin = kCaptionMargin * scale;
    engine::Point best;
    float least = CostAt(home, kept), nearest = 0;
    if (least == 0) return best;
    const int across = static_cast<int>(screen.width / step), up = static_cast<int>(screen.height / step);
    for (int row = -up; row <= up; ++row) {
        for (int column = -across; column <= across; ++column) {
            const engine::Point shift(static_cast<float>(column) * step, static_cast<float>(row) * step);
            const engine::Rect at(home.origin + shift, home.size);
            if (at.minX() < margin || at.minY() < margin || at.maxX() > screen.width - margin ||
                at.maxY() > std::min(screen.height - margin, ceiling))
                continue;
            const float cost = CostAt(at, kept), away = shift.length();
            if (cost < least || (cost == least && away < nearest)) {
                least = cost;
                nearest = away;
                best = shift;
            }
        }
    }
    return best;
}

void ShowShareCard(HalvexShowType kind, int id) {
    NobilityUpLevelFrame::Instance()->Show(kind, id);
    AudioManager::Instance()->PlayEffect(kSoundFanfare);
}

engine::Point PlaceOnScreen(const D_Control* control) {
    engine::Point place;
    for (; control; control = control->GetCanvas()) place = place + control->getPosition();
    return place;
}

}  // namespace

bool GameFrame::_canCelebrate() const {
    return IsShow() && !m_achievementEffect.IsRunning() && !IsShown(g_pNobilityUpLevelFrame) &&
           !StepManager::Instance()->IsGuiding() && !FrameManager::Instance()->IsShowPop();
}

void GameFrame::AchievementTaskCompleted(uint8_t taskId) {
    if (_canCelebrate()) return _celebrateAchievement(taskId);
    if (std::ranges::find(m_celebrations, taskId) == m_celebrations.end()) m_celebrations.push_back(taskId);
}

void GameFrame::NobilityUpLevel(int level) {
    if (_canCelebrate() && !m_nobilityEffect.IsRunning()) return _celebrateNobility(level);
    m_celebrations.push_back(static_cast<int16_t>(-level));
}

void GameFrame::CheckPlayAchievementTask() {
    if (m_celebrations.empty()) return ReflashTip(E_GameFrame_TipType::Achievement);
    if (!_canCelebrate()) return;
    const int entry = m_celebrations.front();
    m_celebrations.pop_front();
    entry < 0 ? _celebrateNobility(-entry) : _celebrateAchievement(entry);
}

void GameFrame::_celebrateAchievement(int taskId) {
    const ExtendTaskInfo* task = StaticDB::Instance()->GetTaskInfo(static_cast<uint16_t>(taskId));
    auto* icon = ui().Find<D_Image>(kAchievementFlyer);
    if (!task || !icon) return CheckPlayAchievementTask();
    if (IsHalvexVersion() && task->ShareID) return ShowShareCard(HalvexShowType::Achievement, taskId);
    icon->SetImage(task->ImageIcon);
    _flyIcon(icon, PlaceOnScreen(ui().Find(kAchievements)) - engine::Point(icon->Width() / 3.0f, icon->Height() / 3.0f),
             [this] {
                 m_achievementEffect.Stop();
                 ReflashTip(E_GameFrame_TipType::Achievement);
             });
    _nameAchievement(GetTextInfo(task->NameID));
    _placeCelebration(icon, ui().Find<D_Label>(kAchievementCaption));
    m_achievementEffect.Restart(kRaysEffect, icon);
}

void GameFrame::_celebrateNobility(int level) {
    if (IsHalvexVersion()) {
        UpdateNobilityIcon();
        return ShowShareCard(HalvexShowType::Nobility, level);
    }
    const T_NobilityInfo* nobility = StaticDB::Instance()->GetNobilityInfo(level);
    auto* icon = ui().Find<D_Image>(kNobilityFlyer);
    if (!nobility || !icon) return CheckPlayAchievementTask();
    icon->SetImage(nobility->Icon);
    _flyIcon(icon, PlaceOnScreen(ui().Find("ForceCanvs")) - engine::Point(icon->Width() / 3.0f, 0), [this] {
        m_nobilityEffect.Stop();
        UpdateNobilityIcon();
    });
    _placeCelebration(icon, nullptr);
    m_nobilityEffect.Restart(kRaysEffect, icon);
}

// The icon alone would look like something lying in the city to pick up: the caption says what was reached, and stays
// in the middle while the icon flies to the button where its reward waits.
void GameFrame::_nameAchievement(const std::string& name) {
    auto* caption = ui().Find<D_Label>(kAchievementCaption);
    const D_Control* icon = ui().Find(kAchievementFlyer);
    if (!caption || !icon) return;
    const std::string text = Format(GetTextInfo(kAchievementReached), name.c_str());
    caption->SetText(text);
    const engine::Size screen = D_UI::GetScreenSize();
    caption->stopAllActions();
    caption->setVisible(true);
    // Below the icon as it first shows, at its full size.
    caption->setPosition(
        {(screen.width - caption->Width()) / 2, icon->getBoundingBox().minY() - caption->Height() - kCaptionGap});
    // Held and plated as a toast is, so that it is read before it fades.
    const float hold = SecondsToRead(text);
    PutPlateBehind(caption, hold);
    caption->setOpacity(0);
    caption->runAction(sequence({fadeIn(kCaptionFadeIn), delay(hold), fadeOut(kCaptionFadeOut), hide()}));
    m_captionHome = caption->getPosition();
    _keepCaptionClear();
    schedule(kCaptionClearTimer, kCaptionClearEvery, [this](float) { _keepCaptionClear(); });
}

// A celebration shows in the middle of the window, unless it would lie there over the building or site that the view
// shows the player, such as the camp the city comes back to after a siege, over the display's buttons and figures, or
// over a guide's card and what it names: then its icon, and apart from it its caption, each show at the nearest place
// that covers least of them.
void GameFrame::_placeCelebration(D_Control* icon, D_Label* caption) {
    if (!icon) return;
    Kept kept;
    {
        // The celebration itself aside, which stands over the display as one of its controls.
        std::vector<D_Control*> hidden;
        for (const char* path : {kAchievementFlyer, kAchievementCaption, kNobilityFlyer}) {
            D_Control* part = ui().FindOptional(path);
            if (!part || !part->isVisible()) continue;
            part->setVisible(false);
            hidden.push_back(part);
        }
        kept.display = ControlsOverTheMap();
        for (D_Control* part : hidden) part->setVisible(true);
    }
    for (const engine::Rect& part : IGuideFrame::CurrentCardAndWhatItNames()) kept.display.push_back(part);
    if (SelfScene* scene = HomeScene()) kept.town = scene->SightsOfTheTown();
    const engine::Point iconMoved =
        LeastCoveredShift(icon->getWorldBoundingBox(), kept, std::numeric_limits<float>::infinity());
    icon->setPosition(icon->getPosition() + iconMoved);
    if (!caption || !caption->isVisible()) return;
    // The caption stands below its icon, where the icon now is or lower.
    caption->setPosition(caption->getPosition() + iconMoved);
    const engine::Rect words = CaptionDrawn(*caption);
    const float ceiling = icon->getWorldBoundingBox().minY() - (caption->getWorldBoundingBox().maxY() - words.maxY());
    const engine::Point captionMoved = LeastCoveredShift(words, kept, ceiling);
    caption->setPosition(caption->getPosition() + captionMoved);
    m_captionHome = caption->getPosition();
}

void GameFrame::_keepCaptionClear() {
    auto* caption = ui().Find<D_Label>(kAchievementCaption);
    if (!caption || !caption->isVisible() || !m_captionHome) {
        unschedule(kCaptionClearTimer);
        return;
    }
    const std::vector<engine::Rect> kept = IGuideFrame::CurrentCardAndWhatItNames();
    const auto clear = [&](const engine::Rect& at) {
        return std::ranges::none_of(kept, [&](const engine::Rect& part) { return at.intersects(part); });
    };
    const engine::Rect box = CaptionBox(*caption);
    // Where it stands now is kept while it stays clear, so that the words being read do not jump about.
    if (clear(box)) return;
    const float scale = D_UI::Instance()->GetScale();
    const float step = kCaptionStep * scale, margin = kCaptionMargin * scale;
    const float screenHeight = D_UI::GetScreenSize().height;
    const engine::Point moved = caption->getPosition() - *m_captionHome;
    const engine::Rect atHome(box.origin - moved, box.size);
    // From its own place below the icon, a step down, a step up, two down and so on, within the screen.
    for (int turn = 0; turn <= 2 * static_cast<int>(screenHeight / step); ++turn) {
        const float shift = static_cast<float>((turn + 1) / 2) * step * (turn % 2 == 1 ? -1.0f : 1.0f);
        const engine::Rect at(atHome.origin + engine::Point(0, shift), atHome.size);
        if (at.minY() < margin || at.maxY() > screenHeight - margin || !clear(at)) continue;
        caption->setPosition(*m_captionHome + engine::Point(0, shift));
        return;
    }
}

void GameFrame::_flyIcon(D_Control* icon, engine::Point target, std::function<void()> onArrival) {
    const engine::Size screen = D_UI::GetScreenSize();
    icon->stopAllActions();
    icon->setVisible(true);
    icon->setPosition({(screen.width - icon->Width()) / 2, (screen.height - icon->Height()) / 2});
    icon->setScale(2);
    icon->setOpacity(0);
    icon->runAction(
        sequence({fadeIn(0.5f), delay(0.5f), spawn({fadeOut(1), moveTo(1, target), scaleBy(0.5f, 1 / 3.0f)}), hide(),
                  call(std::move(onArrival)), call([this] { CheckPlayAchievementTask(); })}));
}

void GameFrame::_stopCelebrations() {
    m_achievementEffect.Stop();
    m_nobilityEffect.Stop();
    for (const char* path : {kAchievementFlyer, kAchievementCaption, kNobilityFlyer}) {
        D_Control* icon = ui().Find(path);
        if (!icon) continue;
        icon->stopAllActions();
        icon->setVisible(false);
    }
}
