// The city display's buttons that come and go: gifts, timed awards and the guild's territory buff.
#include <utility>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/TimeUtil.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Engine/Sprite.h"
#include "Guide/PlayerGuide.h"
#include "Model/Player.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/GiftBagFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_UI.h"

using namespace engine::actions;

namespace {

// Read by layer number, in step with the slots of m_onlineAwardEffects; that loop runs over the
// slots, so this list must hold at least as many numbers as there are slots.
constexpr int kOnlineAwardEffects[] = {54, 55};
constexpr int kGiftBagEffects[] = {95, 96};
constexpr uint8_t kCountDownUnits = 2;
constexpr float kBuffAloneX = 15;
constexpr float kBuffBesideRegressionX = 126;

constexpr int kChestTag = 999;
constexpr float kChestDrop = 30;
constexpr const char* kChestOpening = "ui/res/main/bx1_%02d.png";
constexpr const char* kChestResting = "ui/res/main/bx_%02d.png";
constexpr int kOpeningFrames = 14;
constexpr int kRestingFrames = 7;
// At 0.166 s a frame, one opening of 14 frames takes about 2.3 s and five rests of 7 frames about
// 5.8 s, so the chest opens roughly every 8 s.
constexpr int kRestsBetweenOpenings = 5;
constexpr float kChestFrameSeconds = 0.166f;

// Alternates an instant change of picture with a wait. File names are made here, once, with frames
// counted from 0. The steps keep a bare pointer to the sprite, so the sprite itself should run the
// action, as the chest does.
engine::IntervalAction* Flipbook(engine::Sprite* sprite, const char* pattern, int frames) {
    std::vector<engine::IntervalAction*> steps;
    for (int frame = 0; frame < frames; ++frame) {
        steps.push_back(call([sprite, file = Format(pattern, frame)] { sprite->setFile(file); }));
        steps.push_back(delay(kChestFrameSeconds));
    }
    return sequence(steps);
}

// The gift bag's count-down keeps its dark ground to the lines that its words take, from the top of their place.
void FitGroundToWords(const Controls& offer) {
    const auto* words = offer.FindOptional<D_Label>("TimeLabel");
    D_Control* ground = offer.FindOptional("TimeBk");
    const engine::Node* text = words ? words->GetTextNode() : nullptr;
    if (!ground || !text) return;
    const engine::Size room = words->getContentSize();
    // With a room 40 high and words 30 high at scale 0.5, the ground becomes 15 high and is raised
    // by the 25 left over. Words taller than the room are cut to the room's height.
    const float tall = std::min(room.height, text->getContentSize().height * text->getScale());
    ground->setContentSize({ground->getContentSize().width, tall});
    ground->setPositionY(words->getPositionY() + room.height - tall);
}

// At zero or below the label is hidden and keeps its old text.
void ShowCountDown(Controls label, int64_t seconds) {
    label.SetVisible("", seconds > 0);
    if (seconds > 0) label.SetText("", FormateTimeTrim(seconds, kCountDownUnits));
}

// A glow asks for a tap: a button that the tutorial's veil holds back shows none, as it answers none.
bool GlowsAllowed(const engine::Node* button) {
    return button && !PlayerGuide::Instance()->HoldsBack(button->getWorldBoundingBox());
}

}  // namespace

// ---- The timed gift bag

void GameFrame::ReflashGiftBag() {
    // Decides afresh whether the button shows, and sets the seconds that _countDownGiftBag then
    // runs down by itself between calls.
    if (!m_pFrame) return;
    WebOfferState& offer = g_bGiftBagData;
    const int64_t now = GetMainPlayer()->GetServerTimeLong();
    const bool hasGoods = offer.open && StaticDB::Instance()->GetCurGiftBagInfo();
    if (hasGoods) {
        // An end at 1000 with the clock at 940 leaves 60 s; at 1000 it leaves 0 and the offer
        // shuts. That is why offer.open is tested again below, although hasGoods already included
        // it.
        m_giftBagSeconds = static_cast<float>(offer.ToGmt(offer.endTime) - now);
        if (m_giftBagSeconds <= 0) offer.open = false;
    }
    const bool show = hasGoods && offer.open && !offer.closed && offer.ToGmt(offer.startTime) < now;
    ui().SetVisible("GiftBagCanvas", show);
    // Only the change from hidden to shown owes a glow, so m_giftBagShown must still hold the
    // previous state here.
    if (show && !m_giftBagShown) m_giftBagGlowOwed = true;
    if (!show) m_giftBagGlowOwed = false;
    m_giftBagShown = show;
    // Comes after SetVisible, because it reads the button's visibility.
    RefreshGlows();
    if (!show) CloseIfPresent(GiftBagFrame::m_pThis);
}

// Starts the glow once for each debt in m_giftBagGlowOwed and stops it while the button is hidden
// or held back. It can be called at any time: with no debt, a glow that is running is left alone.
void GameFrame::RefreshGlows() {
    D_Control* button = ui().Find("GiftBagCanvas");
    const bool shown = button && button->isVisible();
    // Has to be asked before the slots are stopped below; the debt noted here lets the glow start
    // again once the veil lifts.
    if (shown && !GlowsAllowed(button) && IsGiftBagGlowing()) m_giftBagGlowOwed = true;  // cut short by the veil
    if (!shown || !GlowsAllowed(button)) {
        for (EffectSlot& effect : m_giftBagEffects) effect.Stop();
        return;
    }
    if (!std::exchange(m_giftBagGlowOwed, false)) return;
    for (size_t layer = 0; layer < m_giftBagEffects.size(); ++layer)
        m_giftBagEffects[layer].Restart(kGiftBagEffects[layer], button);
}

void GameFrame::_countDownGiftBag(float dt) {
    if (m_giftBagSeconds <= 0 || !_isVisible("GiftBagCanvas")) return;
    // Held at 0, so that the exact comparison below works: 0.3 s left less a tick of 0.5 s gives
    // 0, not -0.2.
    m_giftBagSeconds = std::max(0.0f, m_giftBagSeconds - dt);
    if (m_giftBagSeconds == 0) {
        // With the offer shut, ReflashGiftBag skips its reckoning by the server's clock, hides the
        // button and closes the gift bag's window.
        g_bGiftBagData.open = false;
        return ReflashGiftBag();
    }
    const auto unit = m_giftBagSeconds >= kSecondsPerDay ? E_FormateTimeType::Minute : E_FormateTimeType::Second;
    ui().SetText("GiftBagCanvas.TimeLabel", FormateTime(static_cast<int64_t>(m_giftBagSeconds), unit));
    // Measured after the text is set, as a new text can take a different number of lines.
    FitGroundToWords(ui().In("GiftBagCanvas"));
}

// ---- The gift shop

void GameFrame::UpdateGiftShopIcon() {
    D_Control* button = ui().FindOptional("GiftShopCanvas");
    if (!button) return;
    button->setVisible(true);
    UpdateGiftShopTime();
    // The tag marks a chest that is already there, so repeated calls neither add a second one nor
    // restart its flipbook. A picture that fails to load leaves the button without a chest.
    engine::Sprite* chest =
        button->getChildByTag(kChestTag) ? nullptr : engine::Sprite::fromFile(Format(kChestOpening, 0));
    if (!chest) return;
    const float scale = D_UI::Instance()->GetScale();
    chest->setAnchorPoint({0.5f, 0});
    // The anchor is the middle of the chest's bottom edge: at scale 2 it stands 60 below the
    // button's origin, centred on its width.
    chest->setPosition({button->Width() / 2.0f, -kChestDrop * scale});
    chest->setScale(scale);
    chest->setTag(kChestTag);
    button->addChild(chest, -1);
    chest->runAction(
        repeatForever(sequence({Flipbook(chest, kChestOpening, kOpeningFrames),
                                repeat(Flipbook(chest, kChestResting, kRestingFrames), kRestsBetweenOpenings)})));
}

void GameFrame::UpdateGiftShopTipVisible(bool visible) {
    ui().Optional().SetVisible("GiftShopCanvas.ImgBk", visible);
}

void GameFrame::UpdateGiftShopTime() {
    ShowCountDown(ui().FindOptional("GiftShopCanvas.Label"), GetMainPlayer()->GetRefillpacksActivityEndTime());
}

// ---- The returning player's rewards and the territory buff, which share a row

void GameFrame::UpdateRegressionCanvasVisible() {
    if (!IsShow()) return;
    ui().SetVisible("RegressionCanvas", GetMainPlayer()->GetUnlaunchBet() > 0);
    // Follows the change of visibility above, since the buff's place depends on it.
    UpdateFortifiedBuff();
}

void GameFrame::UpdateFortifiedBuff() {
    D_Control* buff = IsShow() ? ui().Find("FortifiedBuffCanvas") : nullptr;
    if (!buff) return;
    const Player& player = *GetMainPlayer();
    buff->setVisible(player.HasConsortia() && player.HasFortifiedBuff());
    // At scale 2 the buff stands at 30 alone and at 252 beside the rewards. The x is set from
    // these constants on each call, so mirroring starts from the same place each time.
    const float x = _isVisible("RegressionCanvas") ? kBuffBesideRegressionX : kBuffAloneX;
    buff->setPosition({x * D_UI::Instance()->GetScale(), buff->getPosition().y});
    if (IsArial()) ui().Mirror("FortifiedBuffCanvas");
    UpdateFortifiedBuffTime();
}

void GameFrame::UpdateFortifiedBuffTime() {
    if (IsShow()) ShowCountDown(ui().In("FortifiedBuffCanvas.Label"), GetMainPlayer()->GetFortifiedBuffTime());
}

// ---- The regional edition's online award and main task

void GameFrame::ReflashOnlineAward() {
    if (!IsHalvexVersion() || !m_pFrame) return;
    const Player& player = *GetMainPlayer();
    const Controls button = ui().In("OnlineAwardCanvas");
    const bool allTaken = player.IsOnlineAwardFinished();
    // Rounded up, so 0.2 s left still counts as 1 and the glow waits until the time has fully run
    // out.
    const auto seconds = static_cast<int64_t>(std::ceil(GetMainPlayer()->GetCountdowns().onlineAward));
    if (allTaken) button.SetVisible("", false);
    button.SetText("TimeLabel", seconds > 0 ? FormateDateTime(seconds) : "");
    for (size_t layer = 0; layer < m_onlineAwardEffects.size(); ++layer)
        m_onlineAwardEffects[layer].Run(!allTaken && seconds <= 0 && GlowsAllowed(button.Root()),
                                        kOnlineAwardEffects[layer], button.Root());
}

void GameFrame::_showMainTask() {
    D_Control* button = ui().Find("MainTaskCanvas");
    if (!button) return;
    const Player& player = *GetMainPlayer();
    // Clears the last pulse first; otherwise each refresh would add another, or a finished task
    // could leave the button stuck in mid-swell.
    button->stopAllActions();
    button->setScale(1);
    button->setVisible(!player.IsAllMainTaskFinished());
    const bool completed = player.IsMainTaskCompleted();
    Controls(button).SetImage("Img", completed ? "ui/res/main/MainTask_Completed.png" : "ui/res/main/MainTask.png");
    // One beat lasts 2.5 s: half a second up, half a second down, then a rest.
    if (!completed) button->runAction(repeatForever(sequence({scaleTo(0.5f, 1.2f), scaleTo(0.5f, 1), delay(1.5f)})));
}
