#include "UIKit/MsgInfoFrame.h"

#include <algorithm>
#include <ranges>

#include "App/Format.h"
#include "App/ScreenUtil.h"
#include "Engine/Actions.h"
#include "Engine/Clock.h"
#include "Engine/NineSlice.h"
#include "Guide/PlayerGuide.h"
#include "Model/NoticeInfo.h"
#include "Model/Player.h"
#include "UIKit/Controls.h"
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
constexpr float kPlateMargin = 14;  // each side of the words, in design units
constexpr float kPlatePaddingY = 6;  // above and below words that run over their line
// Words younger than this when a screen opens were said with it; older ones go, this fast.
constexpr int64_t kSaidWithTheScreen = 500'000;
constexpr float kGoingSeconds = 0.2f;

float SecondsToRead(const std::string& text) {
    const auto letters = std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
    return std::clamp(1 + static_cast<float>(letters) / kReadLettersPerSecond, kReadSecondsLeast, kReadSecondsMost);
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

}  // namespace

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
    auto same = std::ranges::find_if(m_lines, [&](D_Label* line) { return line->GetText() == text && StillShowing(line); });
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
}

void MsgInfoFrame::LetPastWordsGo() {
    if (!m_pThis) return;
    const int64_t now = engine::Clock::microseconds();
    for (D_Label* line : m_pThis->m_lines) {
        const auto said = m_pThis->m_saidAt.find(line);
        if (!StillShowing(line) || (said != m_pThis->m_saidAt.end() && now - said->second < kSaidWithTheScreen)) continue;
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
