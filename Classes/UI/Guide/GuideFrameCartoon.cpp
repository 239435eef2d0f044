/*
 * Plays a short run of full-screen pictures and then closes itself. _initData shows the first one
 * and arms a timer; the timer or a tap on Next leads to _doStep, which advances m_subStep and
 * fades a cover in and out over the change. _crossFadeDone then either arms the timer for the next
 * picture or closes. Touches stay off while a fade runs, and Close gives back the touches, the
 * music and the camera.
 */
#include "UI/Guide/GuideFrameCartoon.h"

#include <iterator>

#include "App/AudioManager.h"
#include "App/GameLogic.h"
#include "Engine/Actions.h"
#include "Engine/Touch.h"
#include "Guide/HomeCamera.h"
#include "Guide/PlayerGuide.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Frame.h"
#include "UIKit/D_Image.h"
#include "UIKit/FrameManager.h"

using namespace engine::actions;

namespace {

constexpr const char* kPictures[] = {"ui/res/halvex/cartoon/1.png", "ui/res/halvex/cartoon/2.png",
                                     "ui/res/halvex/cartoon/3.png", "ui/res/halvex/cartoon/4.png"};
constexpr int kPictureCount = static_cast<int>(std::size(kPictures));
constexpr int kDelayedStep = 1;  // the tag of the action that turns the page by itself
constexpr float kSecondsAPicture = 2;
// Half of a page turn, as the cover fades in and then out. Left alone, a picture waits 2 s and the
// turn takes 1.6 s, so the pictures change 3.6 s apart.
constexpr float kFadeSeconds = 0.8f;
constexpr int kCoverZOrder = 100;
constexpr SoundId kPageSound = 9;
constexpr TextId kNext{103003};

void DispatchTouches(bool on) {
    engine::TouchDispatcher::instance().setEnabled(on);
}

}  // namespace

GuideFrameCartoon* GuideFrameCartoon::m_pThis = nullptr;

GuideFrameCartoon* GuideFrameCartoon::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameCartoon::GuideFrameCartoon() : FeatureGuide(0, "GuideCartoon.xml") {}

void GuideFrameCartoon::_initUI() {
    // Its own layout: no text boxes and no skip button.
    BaseFrame::_initUI();
    if (!GetFrame()) return;
    GetFrame()->SetLayer(PlayerGuide::Instance()->GetTopLayer());
    const Controls view = ui();
    // It points at nothing, so it has no hand layer: emptying its backdrop would take the backdrop's own picture.
    m_backdrop = view.Find<D_Canvas>("CanvasBkg");
    m_picture = view.Find<D_Image>("ImageCartoon");
    m_cover = view.Find<D_Image>("ImageCartoonBkg");
    // The backdrop takes the taps that miss Next, so that nothing under the pictures is pressed meanwhile.
    if (D_Control* backdrop = view.OnClick("CanvasBkg", this, &GuideFrameCartoon::_nextClick, 0))
        backdrop->SetEvtPriority(kTouchPriority);
    if (D_Control* next = view.OnClick("BtnNext", this, &GuideFrameCartoon::_nextClick, 1))
        next->SetEvtPriority(kSkipPriority);
    view.SetTextId("BtnNext.Label", kNext);
}

bool GuideFrameCartoon::CheckBegin() {
    if (GameLogic::Instance()->GetState() != E_Game_State::Home) return false;
    Show();
    return true;
}

void GuideFrameCartoon::_initData() {
    // Unlike the other guides it leaves the touches to its own controls.
    BaseFrame::_initData();
    m_subStep = 0;
    LockHomeCamera(true);
    if (m_cover) m_cover->setVisible(false);
    if (m_picture) {
        m_picture->SetImage(kPictures[0]);
        m_picture->setVisible(true);
    }
    ui().SetVisible("BtnNext", true);
    AudioManager* audio = AudioManager::Instance();
    // Remembered so that Close resumes the music only if it was playing before.
    m_musicPaused = audio->IsPlayBackgroundAudio();
    if (m_musicPaused) audio->SetPlayBackgroundAudio(false, false);
    _armDelayedStep();
}

// Dropping the earlier timer first keeps at most one turn pending.
void GuideFrameCartoon::_armDelayedStep() {
    _cancelDelayedStep();
    if (m_backdrop)
        m_backdrop->runAction(tagged(kDelayedStep, sequence({delay(kSecondsAPicture), call([this] { _doStep(); })})));
}

void GuideFrameCartoon::_cancelDelayedStep() {
    if (m_backdrop) m_backdrop->stopActionByTag(kDelayedStep);
}

// Taps on the backdrop arrive here too and end here: only a sender tagged 1 turns the page.
void GuideFrameCartoon::_nextClick(D_Control* sender) {
    if (sender && sender->getTag() == 1) _doStep();
}

void GuideFrameCartoon::_doStep() {
    _cancelDelayedStep();
    ++m_subStep;
    // With four pictures, the step from 3 to 4 has no picture to load: it fades the last one away
    // and then closes.
    const bool pastLast = m_subStep >= kPictureCount;
    if (pastLast) ui().SetVisible("BtnNext", false);
    // Without the images there is nothing to fade, but the guide still runs through its steps and
    // ends.
    if (!m_cover || !m_picture) return _crossFadeDone();
    // A second tap during the fade would start another turn over this one.
    DispatchTouches(false);
    m_cover->setZOrder(kCoverZOrder);
    m_cover->setOpacity(0);
    m_cover->setVisible(true);
    const int shown = m_subStep;
    // The picture is swapped between the two fades, when the cover is at full opacity and hides
    // the change.
    m_cover->runAction(sequence({fadeIn(kFadeSeconds), call([this, shown, pastLast] {
                                     if (pastLast) {
                                         m_picture->setVisible(false);
                                     } else {
                                         m_picture->SetImage(kPictures[shown]);
                                     }
                                 }),
                                 fadeOut(kFadeSeconds), call([this] { _crossFadeDone(); })}));
    AudioManager::Instance()->PlayEffect(kPageSound);
}

void GuideFrameCartoon::_crossFadeDone() {
    DispatchTouches(true);
    if (m_subStep >= kPictureCount) return Close(true);
    _armDelayedStep();
}

void GuideFrameCartoon::Close(bool animate) {
    if (std::exchange(m_musicPaused, false)) AudioManager::Instance()->SetPlayBackgroundAudio(true, false);
    _cancelDelayedStep();
    // This also drops the callback that would have turned the touches back on after a fade, so
    // they are turned on here.
    if (m_cover) m_cover->stopAllActions();
    DispatchTouches(true);
    _closeAll();
    IGuideFrame::Close(animate);
    LockHomeCamera(false);
}
