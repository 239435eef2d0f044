// The shard-shop guide: a word on hero shards, then the first hero of the shop bought with them.
#include "App/GameLogic.h"
#include "Data/StaticDB.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Hero/HeroClipFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

// Explains hero shards over the open shard shop, points at the first hero on offer, and on the
// next step starts its purchase. FirstOffer finds that hero's cell both for the hand and for the
// purchase, where the cell's tag gives the hero kind. The guide closes before the price is
// checked, so it ends whether or not anything is bought.
constexpr TextId kAboutShards{37060};
constexpr TextId kTooFewShards{34204};

enum Steps { kText = 0, kHeroHand = 1 };  // then the purchase

D_Control* FirstOffer() {
    auto* list =
        g_pHeroClipFrame
            ? dynamic_cast<D_ListBox*>(GuideTarget("GuideFrameHeroClip", g_pHeroClipFrame->ui(), "HeroListBox"))
            : nullptr;
    // Null when the shop is absent or its list is missing or empty.
    return list && list->Count() > 0 ? GuideTarget("GuideFrameHeroClip", list->Data(0), "InfoCanvs") : nullptr;
}

}  // namespace

GuideFrameHeroClip* GuideFrameHeroClip::m_pThis = nullptr;

GuideFrameHeroClip* GuideFrameHeroClip::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameHeroClip::GuideFrameHeroClip() : FeatureGuide(GuideSub_HeroClip) {}

bool GuideFrameHeroClip::CheckBegin() {
    if (GameLogic::Instance()->GetState() != E_Game_State::Home || !IsShown(g_pHeroClipFrame)) return false;
    Show();
    // Reports whether the guide really came up, not merely that it was asked to.
    return IsShow();
}

void GuideFrameHeroClip::_doStep() {
    switch (m_subStep) {
        case kText: _text(m_leftBox, kAboutShards); break;
        case kHeroHand:
            _closeAll();
            _setHand(FirstOffer());
            break;
        default: {
            const D_Control* offer = FirstOffer();
            _actedForTheTap();
            Close(true);
            const int kind = offer ? offer->getTag() : 0;
            const int price = static_cast<int>(StaticDB::Instance()->GetHeroClipNum(static_cast<uint16_t>(kind)));
            // A price of 0 ends the step with neither a message nor a payment.
            if (price == 0) return;
            // Having exactly the price is enough: at a price of 50, 50 shards go on to payment and
            // 49 give the message.
            if (GetMainPlayer()->GetHeroClip() < price) return Toast(kTooFewShards);
            PayAlertFrame::DoPay(E_PayInfoType::HeroClip, price, E_PayAlertType::CreateHeroByClip, {kind},
                                 g_pHeroClipFrame, true, true);
            return;
        }
    }
    ++m_subStep;
}
