#include "UIKit/MsgInfoFrame.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <vector>

#include "App/Format.h"
#include "App/ScreenUtil.h"
#include "Engine/Actions.h"
#include "Engine/Clock.h"
#include "Engine/NineSlice.h"
#include "Guide/IGuideFrame.h"
#include "Guide/PlayerGuide.h"
#include "Guide/StepManager.h"
#include "Model/NoticeInfo.h"
#include "Model/Player.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Frame.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/Pictures.h"

using namespace engine::actions;

namespace {

constexpr int kAboveEverything = 9999;
constexpr float kFadeSeconds = 3;
// A toast stays at full strength long enough to be read, by the length of its words, before it fades.
constexpr float kReadSecondsLeast = 2;
constexpr float kReadSecondsMost = 5;
constexpr float kReadLettersPerSecond = 20;
constexpr float kPassSeconds = 30;
constexpr const char* kBulletin = "BulletinCanvas";
constexpr const char* kBulletinList = "BulletinCanvas.InfoListBox";
constexpr const char* kPauseTimer = "pause";
// A dark plate behind a toast's words keeps it readable over whatever screen lies under it.
constexpr const char* kPlatePicture = "ui/skin/well.png";
constexpr int kPlateTag = 1;
constexpr int kBehindTheWords = -1;
constexpr float kPlateMargin = 14;   // each side of the words, in design units
constexpr float kPlatePaddingY = 6;  // above and below words that run over their line
// Words younger than this when a screen opens were said with it; older ones go, this fast.
constexpr int64_t kSaidWithTheScreen = 500'000;
constexpr float kGoingSeconds = 0.2f;
// Toasts keep clear of the open window's buttons and head and of a guide's card and what it explains: they move up or
// down by steps to where no control is, looked at again while they show, since a window fills after the words that
// opened it.
constexpr const char* kToastCanvas = "MsgInfoCanvas";
constexpr const char* kKeepClearTimer = "keep clear";
constexpr float kKeepClearEvery = 0.1f;   // seconds
constexpr float kPlaceStep = 12;          // design units
constexpr float kScreenMargin = 8;        // design units
constexpr float kLargestControl = 0.25f;  // of the screen: larger controls are grounds and lists, not buttons
constexpr float kRowWeight = 0.05f;       // of covering a list's row, which the words hide only for a moment
constexpr float kWordsWeight = 0.25f;     // of covering a window's line of words
// Of covering a figure, such as a hero's level, which the player reads as the words said about it come: as a button.
constexpr float kFigureWeight = 1;
constexpr float kLargestIcon =
    48;  // design units of a picture read with the figure or words beside it, such as a badge
constexpr const char* kWindowHead[] = {"TitleBkgCanvs", "TitleLabel"};
constexpr const char* kWindowGround = "FrameBkgCanvs";
constexpr float kSmallDialog = 0.4f;  // of the screen
constexpr float kWindowTrim = 30;     // design units of a framed window's gold trim, inside which its content lies
// The framed panels inside a window, such as a bag's grid or a list's sunken ground: a toast stands wholly inside one
// or wholly beside it, as it does with the window's own frame.
constexpr const char* kFramedPanels[] = {"ui/skin/inset.png", "ui/skin/panel.png", "ui/skin/slate.png"};
constexpr float kPanelRim = 12;          // design units inside a panel's edge
constexpr float kSmallestPanel = 0.03f;  // of the screen: smaller ones are plates behind a figure or a name

// What a toast should leave in sight, and how much covering it costs.
struct Kept {
    engine::Rect area;
    float weight;
};

// Each control under a node, through the plain nodes that hold some, such as the container of a list's rows.
template <class Visit>
void ForEachInnerControl(const engine::Node& node, const Visit& visit) {
    for (const engine::Node* child : node.getChildren()) {
        if (const auto* inner = dynamic_cast<const D_Control*>(child)) {
            visit(*inner);
        } else if (child->isVisible()) {
            ForEachInnerControl(*child, visit);
        }
    }
}

// The lines of words that a window shows, which a toast keeps off where it can, less than its buttons: a line read
// under a toast waits for it to fade. A figure outside a list, and the small picture read with it, as much as a button:
// the hero's level and its badge stood under the words that said the hero was promoted.
void CollectWords(const D_Control& control, std::vector<Kept>& into) {
    if (!control.isVisible()) return;
    const D_ListBox* list = D_ListBox::Around(&control);
    if (const auto* label = dynamic_cast<const D_Label*>(&control)) {
        const engine::Node* words = label->GetTextNode();
        if (label->GetText().empty() || !words || !words->isVisible()) return;
        engine::Rect box = words->getWorldBoundingBox();
        if (list) box = box.intersection(list->getWorldBoundingBox());
        const bool figure = std::ranges::any_of(label->GetText(), [](char c) { return c >= '0' && c <= '9'; });
        if (!box.isEmpty()) into.push_back({box, list ? kRowWeight : figure ? kFigureWeight : kWordsWeight});
        return;
    }
    if (const auto* icon = dynamic_cast<const D_Image*>(&control); icon && !list && !icon->IsTouchEnable()) {
        const engine::Rect box = icon->getWorldBoundingBox();
        const float most = kLargestIcon * D_UI::Instance()->GetScale();
        if (!box.isEmpty() && box.size.width <= most && box.size.height <= most) into.push_back({box, kWordsWeight});
    }
    ForEachInnerControl(control, [&](const D_Control& inner) { CollectWords(inner, into); });
}

// A rectangle's four edges, `rim` deep inside it: a toast that crosses an edge lies on one of them.
void KeepEdges(const engine::Rect& box, float rim, std::vector<Kept>& into) {
    const float depth = std::min(rim, std::min(box.size.width, box.size.height) / 2);
    into.push_back({{box.minX(), box.minY(), box.size.width, depth}, 1});
    into.push_back({{box.minX(), box.maxY() - depth, box.size.width, depth}, 1});
    into.push_back({{box.minX(), box.minY(), depth, box.size.height}, 1});
    into.push_back({{box.maxX() - depth, box.minY(), depth, box.size.height}, 1});
}

void CollectPanels(const D_Control& control, float screenArea, std::vector<engine::Rect>& into) {
    if (!control.isVisible()) return;
    ForEachInnerControl(control, [&](const D_Control& inner) { CollectPanels(inner, screenArea, into); });
    if (std::ranges::find(kFramedPanels, control.GetBackgroundFile()) == std::end(kFramedPanels)) return;
    const engine::Rect box = control.getWorldBoundingBox();
    if (box.size.width * box.size.height >= kSmallestPanel * screenArea) into.push_back(box);
}

// The framed panels of the modal window on top, when no question stands over it and it is larger than a small dialog.
std::vector<engine::Rect> PanelsOfTheWindowOnTop() {
    std::vector<engine::Rect> panels;
    const engine::Size screen = D_UI::GetScreenSize();
    const BaseFrame* window = FrameManager::Instance()->GetTopFrame();
    if (IsShown(AlertFrame::m_pThis) || !IsShown(window) || !window->WantsShade() || !window->GetFrame()) return panels;
    D_Control* root = window->GetFrame()->GetRoot();
    const D_Control* ground = root ? Controls(root).FindOptional(kWindowGround) : nullptr;
    const engine::Rect box = ground && ground->IsVisibleEx() ? ground->getWorldBoundingBox() : engine::Rect();
    if (box.isEmpty() || box.size.width * box.size.height < kSmallDialog * screen.width * screen.height) return panels;
    CollectPanels(*root, screen.width * screen.height, panels);
    return panels;
}

void CollectButtons(const D_Control& control, const D_Control& root, float screenArea, std::vector<Kept>& into) {
    if (!control.isVisible()) return;
    ForEachInnerControl(control, [&](const D_Control& inner) { CollectButtons(inner, root, screenArea, into); });
    if (&control == &root || !control.IsTouchEnable() || dynamic_cast<const D_ListBox*>(&control)) return;
    // A list clips its rows to itself.
    const D_ListBox* list = D_ListBox::Around(&control);
    engine::Rect box = control.getWorldBoundingBox();
    if (list) box = box.intersection(list->getWorldBoundingBox());
    if (box.isEmpty() || box.size.width * box.size.height > kLargestControl * screenArea) return;
    into.push_back({box, list ? kRowWeight : 1});
}

// The buttons and the head of the modal window on top, and the running guide's card and what it explains.
std::vector<Kept> KeptInSight() {
    std::vector<Kept> kept;
    const engine::Size screen = D_UI::GetScreenSize();
    // A question asked over a window stands on top of it, with a shade of its own.
    const BaseFrame* question = IsShown(AlertFrame::m_pThis) ? AlertFrame::m_pThis : nullptr;
    const BaseFrame* window = question ? question : FrameManager::Instance()->GetTopFrame();
    if (IsShown(window) && (question || window->WantsShade()) && window->GetFrame()) {
        D_Control* root = window->GetFrame()->GetRoot();
        if (root) {
            CollectButtons(*root, *root, screen.width * screen.height, kept);
            CollectWords(*root, kept);
            for (const char* part : kWindowHead) {
                const D_Control* head = Controls(root).FindOptional(part);
                if (head && head->IsVisibleEx()) kept.push_back({head->getWorldBoundingBox(), 1});
            }
            // A dialog that leaves room round it is left whole: words said with it do not lie on its own.
            const D_Control* ground = Controls(root).FindOptional(kWindowGround);
            const engine::Rect box = ground && ground->IsVisibleEx() ? ground->getWorldBoundingBox() : engine::Rect();
            if (!box.isEmpty() && box.size.width * box.size.height < kSmallDialog * screen.width * screen.height) {
                kept.push_back({box, 1});
            } else if (!box.isEmpty()) {
                // Nor across a larger window's frame, or the frame of a panel inside it: wholly inside its trim or
                // wholly beside it.
                KeepEdges(box, kWindowTrim * D_UI::Instance()->GetScale(), kept);
                std::vector<engine::Rect> panels;
                CollectPanels(*root, screen.width * screen.height, panels);
                for (const engine::Rect& panel : panels)
                    KeepEdges(panel, kPanelRim * D_UI::Instance()->GetScale(), kept);
            }
        }
        // The window that the question speaks for stays drawn beneath it, its title in sight.
        const BaseFrame* beneath = question ? question->DrawnOver() : nullptr;
        if (beneath && beneath->GetFrame() && beneath->GetFrame()->IsVisible()) {
            for (const char* part : kWindowHead) {
                const D_Control* head = Controls(beneath->GetFrame()->GetRoot()).FindOptional(part);
                if (head && head->IsVisibleEx()) kept.push_back({head->getWorldBoundingBox(), 1});
            }
        }
    }
    // And a guide's card, with what it points at, explains or speaks of.
    for (const engine::Rect& part : IGuideFrame::CurrentCardAndWhatItNames()) kept.push_back({part, 1});
    return kept;
}

float Covered(const engine::Rect& at, const std::vector<Kept>& kept) {
    float covered = 0;
    for (const Kept& part : kept) {
        if (!at.intersects(part.area)) continue;
        const engine::Rect both = at.intersection(part.area);
        covered += both.size.width * both.size.height * part.weight;
    }
    return covered;
}

// How far a line's plate reaches above and below the line's foot: its own height, or further where its words run
// over it, as words of two lines do, with room round them.
struct Reach {
    float above, below;
};

Reach ReachOf(const D_Label& line) {
    const float height = line.getContentSize().height;
    const engine::Node* words = line.GetTextNode();
    if (!words) return {height, 0};
    const engine::Rect box = words->getBoundingBox();
    return {std::max(height, box.maxY() + kPlatePaddingY), std::max(0.0f, kPlatePaddingY - box.minY())};
}

bool StillShowing(const D_Label* line) {
    const engine::Node* words = line->GetTextNode();
    return words && words->isVisible() && words->getOpacity() > 0;
}

}  // namespace

float SecondsToRead(const std::string& text) {
    const auto letters = std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
    return std::clamp(1 + static_cast<float>(letters) / kReadLettersPerSecond, kReadSecondsLeast, kReadSecondsMost);
}

void PutPlateBehind(D_Label* line, float hold) {
    auto* plate = static_cast<engine::NineSlice*>(line->getChildByTag(kPlateTag));
    if (!plate) {
        std::string picture = kPlatePicture;
        const auto made = engine::makeRef<engine::NineSlice>();
        if (!ShowPicture(*made, D_CtrlImgType::File, picture)) return;
        line->addChild(made, kBehindTheWords, kPlateTag);
        plate = made.get();
    }
    const engine::Node* words = line->GetTextNode();
    if (!words) return;
    const engine::Rect box = words->getBoundingBox();
    const Reach reach = ReachOf(*line);
    plate->setAnchorPoint({0.5f, 0.5f});
    plate->setContentSize({box.size.width + 2 * kPlateMargin, reach.above + reach.below});
    plate->setPosition({box.center().x, (reach.above - reach.below) / 2});
    plate->stopAllActions();
    plate->setOpacity(255);
    // It stays whole while the words are still clear, then fades with their last half.
    plate->runAction(sequence({delay(hold + kFadeSeconds / 2), fadeOut(kFadeSeconds / 2)}));
}

MsgInfoFrame* MsgInfoFrame::m_pThis = nullptr;

MsgInfoFrame* MsgInfoFrame::Instance() {
    return GlobalFrame(m_pThis);
}

MsgInfoFrame::MsgInfoFrame() : BaseFrame("MsgInfo.xml") {
    SetZOrder(kAboveEverything);
}

void MsgInfoFrame::_initUI() {
    BaseFrame::_initUI();
    // Above the guides' cards too, which would otherwise hide the middle of a line said during a guide.
    if (engine::Layer* top = PlayerGuide::Instance()->GetTopLayer(); top && m_pFrame) m_pFrame->SetLayer(top);
    m_lines.clear();
    while (auto* line = ui().FindOptional<D_Label>(Format("MsgInfoCanvas.TipLabel_%d", m_lines.size() + 1))) {
        setLabelBoarder(line);
        m_lineColor = line->GetColor();
        m_lines.push_back(line);
    }
    m_pBulletinLabel = nullptr;
    ui().FillList(kBulletinList, 1,
                  [this](Controls row, int) { m_pBulletinLabel = row.Find<D_Label>("LabelBulletin"); });
    ui().SetVisible(kBulletin, false);
}

void MsgInfoFrame::_initData() {
    m_noticeId.reset();
    for (D_Label* line : m_lines) line->SetText("");
}

void MsgInfoFrame::ShowMsg(const std::string& text) {
    if (!IsShow()) Show();
    if (m_lines.empty()) return;
    // The same words still on screen come forward and start afresh, rather than stacking a copy.
    auto same =
        std::ranges::find_if(m_lines, [&](D_Label* line) { return line->GetText() == text && StillShowing(line); });
    if (same == m_lines.end()) same = m_lines.begin();
    D_Label* newest = *same;
    m_lines.erase(same);
    m_lines.push_back(newest);
    newest->SetText(text);
    newest->StopFadeOut();
    newest->SetColor(m_lineColor);
    const float hold = SecondsToRead(text);
    newest->FadeOut(kFadeSeconds, hold);
    PutPlateBehind(newest, hold);
    m_saidAt[newest] = engine::Clock::microseconds();

    // The newest lowest, each older one above it, every plate clear of the next: a line whose words are taller than it
    // takes the room that they need.
    float top = 0;
    for (D_Label* line : std::views::reverse(m_lines)) {
        const Reach reach = ReachOf(*line);
        line->setPosition(engine::Point(0, top + reach.below));
        top += reach.below + reach.above;
    }
    _keepClear(true);
    schedule(kKeepClearTimer, kKeepClearEvery, [this](float) { _keepClear(false); });
}

void MsgInfoFrame::_keepClear(bool anew) {
    D_Control* canvas = ui().FindOptional(kToastCanvas);
    engine::Node* parent = canvas ? canvas->getParent() : nullptr;
    if (!parent) return;
    if (!m_toastHome) m_toastHome = canvas->getPosition();
    std::optional<engine::Rect> stack;
    for (const D_Label* line : m_lines) {
        const engine::Node* plate = line->getChildByTag(kPlateTag);
        if (!StillShowing(line) || !plate) continue;
        const engine::Rect box = plate->getWorldBoundingBox();
        if (!stack) {
            stack = box;
            continue;
        }
        const float left = std::min(stack->minX(), box.minX()), bottom = std::min(stack->minY(), box.minY());
        stack = engine::Rect(left, bottom, std::max(stack->maxX(), box.maxX()) - left,
                             std::max(stack->maxY(), box.maxY()) - bottom);
    }
    if (!stack) {
        unschedule(kKeepClearTimer);
        return;
    }
    const std::vector<Kept> kept = KeptInSight();
    // Where the toasts stand now is kept while it stays clear, so that words being read do not jump about.
    if (!anew && Covered(*stack, kept) == 0) return;
    const float scale = D_UI::Instance()->GetScale();
    const float step = kPlaceStep * scale, margin = kScreenMargin * scale;
    const float screenHeight = D_UI::GetScreenSize().height;
    const engine::Point homeWorld = parent->convertToWorldSpace(*m_toastHome);
    const engine::Point moved = parent->convertToWorldSpace(canvas->getPosition()) - homeWorld;
    const engine::Rect atHome(stack->origin - moved, stack->size);
    // Across the layout's place, else over the middle of a framed panel of the window that is wide enough to hold them
    // (the toasts cannot leave a panel's frame that runs down the screen's middle by moving up or down).
    std::vector<float> across{0};
    for (const engine::Rect& panel : PanelsOfTheWindowOnTop()) {
        if (panel.size.width - 2 * kPanelRim * scale >= stack->size.width)
            across.push_back(panel.center().x - atHome.center().x);
    }
    // From the layout's place, a step down, a step up, two down and so on, within the screen.
    engine::Point best{0, 0};
    float least = -1;
    for (const float x : across) {
        for (int turn = 0; turn <= 2 * static_cast<int>(screenHeight / step); ++turn) {
            const float shift = static_cast<float>((turn + 1) / 2) * step * (turn % 2 == 1 ? -1.0f : 1.0f);
            const engine::Rect at(atHome.origin + engine::Point(x, shift), atHome.size);
            if (at.minY() < margin || at.maxY() > screenHeight - margin) continue;
            const float covered = Covered(at, kept);
            if (least < 0 || covered < least) {
                least = covered;
                best = {x, shift};
            }
            if (covered == 0) break;
        }
        if (least == 0) break;
    }
    canvas->setPosition(parent->convertToNodeSpace(homeWorld + best));
}

void MsgInfoFrame::LetPastWordsGo() {
    if (!m_pThis) return;
    const int64_t now = engine::Clock::microseconds();
    for (D_Label* line : m_pThis->m_lines) {
        const auto said = m_pThis->m_saidAt.find(line);
        if (!StillShowing(line) || (said != m_pThis->m_saidAt.end() && now - said->second < kSaidWithTheScreen))
            continue;
        line->FadeAway(kGoingSeconds);
        if (auto* plate = line->getChildByTag(kPlateTag)) {
            plate->stopAllActions();
            plate->runAction(fadeTo(kGoingSeconds, 0));
        }
    }
}

std::string MsgInfoFrame::GetNewestMsg() const {
    return m_lines.empty() ? std::string() : m_lines.back()->GetText();
}

void MsgInfoFrame::ShowBulletin(const std::string& text, int plays, int pauseSeconds) {
    if (!IsShow()) Show();
    if (!m_pBulletinLabel) return;
    _hideBulletin();
    if (text.empty() || plays == 0) return;
    m_playsLeft = plays;
    m_pauseSeconds = pauseSeconds;
    m_pBulletinLabel->SetText(text);
    _bulletinPlay();
}

void MsgInfoFrame::ReFlashBulletin() {
    const NoticeInfo* notice = GetMainPlayer()->PickNoticeInfo();
    const std::optional<int> id = notice ? std::optional<int>(notice->id) : std::nullopt;
    if (id == m_noticeId) return;
    ShowBulletin(notice ? notice->text : "", 1, 0);
    m_noticeId = id;
}

void MsgInfoFrame::_bulletinPlay() {
    if (m_playsLeft-- < 1) {
        if (const auto played = std::exchange(m_noticeId, std::nullopt)) GetMainPlayer()->NoticeInfoPlayEnd(*played);
        return ReFlashBulletin();
    }
    ui().SetVisible(kBulletin, true);
    const float listWidth = ui().Find(kBulletinList)->getContentSize().width;
    const float distance = listWidth + m_pBulletinLabel->getFontContentSize().width;
    m_pBulletinLabel->setPositionX(listWidth);
    m_pBulletinLabel->runAction(
        sequence({moveBy(kPassSeconds, {-distance, 0}), call([this] { _bulletinPlayCompleted(); })}));
}

void MsgInfoFrame::_bulletinPlayCompleted() {
    _hideBulletin();
    if (m_pauseSeconds < 1) return _bulletinPlay();
    scheduleOnce(kPauseTimer, static_cast<float>(m_pauseSeconds), [this](float) { _bulletinPlay(); });
}

void MsgInfoFrame::_hideBulletin() {
    unschedule(kPauseTimer);
    m_pBulletinLabel->stopAllActions();
    ui().SetVisible(kBulletin, false);
}

void Toast(TextId text) {
    showTipInfo(GetTextInfo(text));
}

void showTipInfo(const std::string& text) {
    MsgInfoFrame::Instance()->ShowMsg(text);
}
