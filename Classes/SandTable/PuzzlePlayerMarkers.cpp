// Collecting blue essence from the fields that produce it, and the markers over the fields' nodes: the collect
// bubble, the bar of a running timer and the count of a chest's unopened boxes.
#include <algorithm>
#include <cmath>

#include "App/AudioManager.h"
#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/ProgressManager.h"
#include "App/TimeUtil.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Data/Records/SandTable.h"
#include "Engine/Actions.h"
#include "Model/LabelManager.h"
#include "Model/Player.h"
#include "SandTable/PuzzlePlayer.h"
#include "SandTable/SandTableField.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Nodes/NodeManager.h"
#include "UI/SandTable/STAlertFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ProgressEx.h"
#include "UIKit/FrameManager.h"

using namespace engine::actions;

namespace {

// Hangs markers on the fields' map nodes and turns a tap on the collect bubble into a round of
// collecting. The markers are found again through these tags and not through stored pointers, so a
// tag must stay unique among a node's children and keep its control type. The update methods build
// a marker when it is first needed and afterwards adjust the one they find; they do nothing away
// from the sand table map. A visible bubble takes precedence over the timer bar. A tap leads
// through GainResource to a server request, a local effect and a fresh look at the bubble.
enum Tag { kPulse = 99, kBarHolder = 250, kBar = 251, kBarLabel = 252, kBarImage = 253, kChestMarker = 300,
           kChestStone = 301, kChestCount = 302, kCollect = 10001 };

constexpr int kBarWidth = 166;
constexpr int kBarHeight = 24;
constexpr int kBoxes = 3;
constexpr SoundId kCollectSound{167};
constexpr engine::Color3 kGainColour{0, 255, 255};
// While a field is held, the bar and its label move 45 to the right, which leaves the left side to
// the flame at kFlameX.
constexpr engine::Point kHeldBar{45, -20};
constexpr engine::Point kHeldLabel{45, 4};
constexpr float kFlameX = -88;
constexpr float kImageScale = 1.5f;

bool OnTheMap() {
    return GameLogic::Instance()->GetState() == E_Game_State::SandTableMap;
}

int Scaled(float length) {
    // The cast cuts the fraction off: 97 at a base scale of 1.5 is 145.5 and gives 145.
    return static_cast<int>(length * NodeManager::GetInstance()->nodeScaleBase());
}

D_Image* AddImage(D_Canvas* canvas, const char* name, const char* picture, int width, int height, int bottom) {
    auto* image = engine::make<D_Image>(width, height);
    canvas->Append(image, name);
    image->SetImage(picture);
    // Centres the picture across the canvas and sets its lower edge: 70 wide in a canvas of 97
    // starts at (97 - 70) / 2 = 13.
    image->setPosition(engine::Point((canvas->Width() - width) / 2, bottom));
    image->setZOrder(10);
    return image;
}

void StyleLabel(D_Label* label, int size) {
    label->SetBmpFont("font_1.fnt");
    label->SetFontSize(static_cast<float>(size));
    label->SetColor(255, 255, 255);
}

// A null holder means that the node has no bar yet. The image exists on bars built as special and
// stays null on plain ones, so it is tested before use.
struct TimeBar {
    engine::Node* holder = nullptr;
    D_ProgressEx* bar = nullptr;
    D_Label* label = nullptr;
    D_Image* image = nullptr;
};

TimeBar FindBar(INode* node) {
    engine::Node* holder = node->getChildByTag(kBarHolder);
    if (!holder) return {};
    // The casts are unchecked and rely on AddBar being the one to hand out these tags.
    return {holder, static_cast<D_ProgressEx*>(holder->getChildByTag(kBar)),
            static_cast<D_Label*>(holder->getChildByTag(kBarLabel)), static_cast<D_Image*>(holder->getChildByTag(kBarImage))};
}

TimeBar AddBar(INode* node, bool special) {
    TimeBar made{engine::make<engine::Node>(), ProgressManager::Instance()->CreateEx(kBarWidth, kBarHeight),
                 LabelManager::Instance()->Create(), nullptr};
    made.bar->SetProBackground2(D_CtrlImgType::File, "ui/res/pro3/pro_soldier_bkg.png.pvr.ccz");
    made.bar->SetContentImage(D_CtrlImgType::File, "ui/res/pro3/pro_soldier.png.pvr.ccz");
    made.label->ResetSize(kBarWidth, 40);
    StyleLabel(made.label, g_FontFixed + 40);
    // A time in long unit words, as Arabic writes it, runs past the bar rather than shrink out of reading.
    made.label->SetGrowsToFit(true);
    // Parts are anchored at the middle of their lower edge, so the positions given are bottom
    // centres. A special bar starts with its parts hidden, because _updateSRRes decides from the
    // timer and the owner which of them to show.
    const auto add = [&made](D_Control* part, engine::Point at, Tag tag, bool shown) {
        part->setIgnoreAnchorForPosition(false);
        part->setAnchorPoint({0.5f, 0});
        part->setPosition(at);
        part->setScale(1);
        part->setVisible(shown);
        made.holder->addChild(part, 0, tag);
    };
    add(made.bar, special ? kHeldBar : engine::Point{0, 0}, kBar, !special);
    add(made.label, special ? kHeldLabel : engine::Point{0, kBarHeight}, kBarLabel, !special);
    if (special) {
        made.image = engine::make<D_Image>(80, 80);
        made.image->SetImage("ui/res/flame_defend.png");
        made.image->setAnchorPoint({0.5f, 0.5f});
        made.image->setPosition(engine::Point(kFlameX, 0));
        made.image->setVisible(false);
        made.holder->addChild(made.image, 0, kBarImage);
    }
    // Without this tag FindBar would miss the holder, and the next update would add a second bar.
    made.holder->setTag(kBarHolder);
    node->AddTip(made.holder);
    return made;
}

void RemoveBar(INode* node) {
    const TimeBar shown = FindBar(node);
    if (!shown.holder) return;
    // Bar and label came from their managers and go back to them before the holder that carries
    // them is taken off the node.
    ProgressManager::Instance()->DestoryEx(shown.bar);
    LabelManager::Instance()->Destory(shown.label);
    node->RemoveTip(shown.holder);
}

void ShowTime(const TimeBar& shown, const SandTableField& field) {
    // The timer can be negative, so its size is what counts. With a total of 3600 and a timer of
    // -900.4, left is 900, the bar stands at 2700 of 3600 and the label shows 900 seconds. Less
    // than half a second rounds to 0 and shows "0s".
    const auto left = static_cast<int>(std::lround(std::abs(field.GetTimer())));
    shown.bar->SetMaximum(field.GetTimerTotal());
    shown.bar->SetContentValue(field.GetTimerTotal() - left);
    shown.label->SetText(left < 1 ? "0s"
                                  : FormateTime(left, left < kSecondsPerDay ? E_FormateTimeType::Second
                                                                            : E_FormateTimeType::Minute));
}

bool ScreensLetCollect() {
    return !FrameManager::Instance()->IsShowPop() && !IsShown(ChatFrame::m_pThis) && !IsShown(STAlertFrame::m_pThis);
}

}  // namespace

// ---- The collect bubble

void PuzzlePlayer::UpdateResField(SandTableField* field) {
    INode* node = field ? field->GetNode() : nullptr;
    // An inactive field returns here with its bubble left as it was; hiding happens further down,
    // for active fields alone.
    if (!OnTheMap() || !node || !field->IsActive()) return;
    // The bubble needs the field's own flag, a completed field and a player still below the
    // essence limit.
    const bool wanted =
        field->GetGainresFlag() && GetMainPlayer()->GetBlueEssence() < kEssenceLimit && field->IsCompleted();
    engine::Node* bubble = node->getChildByTag(kCollect);
    if (!wanted) {
        // Hidden and not removed, so the next time it is wanted the same bubble with its handlers
        // comes back.
        if (bubble) bubble->setVisible(false);
        return;
    }
    if (!bubble) {
        auto* made = engine::make<D_Canvas>(Scaled(97), Scaled(115));
        made->setTag(kCollect);
        auto* item = engine::make<D_Canvas>(made->Width(), made->Height());
        made->Append(item, "CanvasItem");
        AddImage(item, "ImgBkg", "ui/res/collect_bkg.png", item->Width(), item->Height(), 0);
        D_Image* crystal = AddImage(item, "CollectImg", "ui/res/blueCrystal.png", Scaled(70), Scaled(70), Scaled(30));
        crystal->SetSizeMode(D_ImgSizeMode::Fit);
        // The crystal lies over the canvas, and a tap may land on either, so both get the same
        // check and handler.
        for (D_Control* touchable : {static_cast<D_Control*>(item), static_cast<D_Control*>(crystal)}) {
            touchable->SetTouchEnable(true);
            touchable->SetEvtPriority(1);
            touchable->SetEventCheck(this, &PuzzlePlayer::_onImgCheckClick);
            touchable->AppendEvent(D_UI_EvtType::Click, this, &PuzzlePlayer::_onImgCollectClick);
        }
        node->AddTip(made);
        // The shift builds on the position the bubble has after AddTip, so it has to follow that
        // call.
        made->setPositionY(made->getPositionY() + made->Height() / 2.0f);
        bubble = made;
    }
    if (auto* canvas = dynamic_cast<D_Canvas*>(bubble)) {
        // The click handler learns the field from the tag of the control that was tapped, so both
        // controls carry the field's id.
        if (D_Control* item = canvas->GetControl("CanvasItem")) item->setTag(field->GetBaseID());
        if (D_Control* crystal = canvas->GetControl("CanvasItem.CollectImg")) crystal->setTag(field->GetBaseID());
    }
    bubble->setVisible(true);
    // The tagged action is looked up first so that repeated updates do not stack pulses. Growing
    // by 1.1 and then by 1 / 1.1 returns to the starting size, so the bubble does not drift. The
    // starting scale cancels the node's own: at a node scale of 0.5 the bubble gets 2.
    if (engine::Action* pulse = bubble->getActionByTag(kPulse); !pulse) {
        bubble->setScale(1 / node->getScale());
        bubble->runAction(tagged(kPulse, repeatForever(sequence({scaleBy(0.3f, 1.1f), scaleBy(0.3f, 1 / 1.1f)}))));
    }
    // Bubble and bar share the same place; _updateSRRes shows the holder again once the bubble is
    // hidden.
    if (engine::Node* holder = node->getChildByTag(kBarHolder)) holder->setVisible(false);
}

void PuzzlePlayer::UpdateResFieldAll() {
    std::vector<SandTableField*> fields;
    GetAllResourceFields(fields);
    for (SandTableField* field : fields) UpdateResField(field);
}

bool PuzzlePlayer::_onImgCheckClick(D_Control*) {
    // The same conditions are tested again in GainResource, which can also be reached without this
    // check.
    return ScreensLetCollect() && IsOperateable();
}

void PuzzlePlayer::_onImgCollectClick(D_Control* control) {
    GainResource(GetField(control->getTag()), true);
}

// ---- Collecting

bool PuzzlePlayer::GainResource(SandTableField* field, bool tap) {
    // Collects from the given field and then from the other resource fields while there is room.
    // True means that something was collected; PickUpMapCell relies on this to choose between
    // collecting and selecting.
    if (!ScreensLetCollect() || !IsOperateable() || !field || (!field->IsRes() && !field->IsSRRes())) return false;
    if (field != GetSelectedField()) PickUpGameObject(nullptr);
    const auto essence = static_cast<int64_t>(GetMainPlayer()->GetBlueEssence());
    // Works out what a field can add, or 0 if it can add nothing. The essence is read once before
    // the round, so what earlier fields gave is passed in as taken. With room for 500, a first
    // field giving 300 leaves 200 for one that could give 400, and 0 for the rest. A stored amount
    // below 1 counts as empty. A tap also asks for the field's flag, for the others as much as for
    // the one tapped.
    const auto gives = [&](SandTableField* giver, int64_t taken) -> int {
        if (!giver->IsActive() || static_cast<int64_t>(giver->GetStorage()) == 0 || (tap && !giver->GetGainresFlag()) ||
            !giver->GetLvlInfo())
            return 0;
        const int64_t room = static_cast<int64_t>(kEssenceLimit) - essence - taken;
        const int64_t bonus = GetMainPlayer()->GetEssenceProduct(static_cast<int>(giver->GetStorage()));
        return static_cast<int>(std::max<int64_t>(std::min(bonus, room), 0));
    };
    if (essence > kEssenceLimit - 1) return false;
    const int first = gives(field, 0);
    // If the chosen field gives nothing, the others are not tried either.
    if (first <= 0) return false;
    RequestGainRes(field);
    // The level info cannot be null here, as a field without it gives 0 and has been turned away.
    _runGainResourceAction(field, first, field->GetLvlInfo()->Resources_Stored);
    int64_t taken = first;
    std::vector<SandTableField*> others;
    GetAllResourceFields(others);
    for (SandTableField* other : others) {
        // The list includes the chosen field, which has already been collected.
        if (other == field) continue;
        const int amount = gives(other, taken);
        if (amount <= 0) continue;
        RequestGainRes(other);
        _runGainResourceAction(other, amount, other->GetLvlInfo()->Resources_Stored);
        taken += amount;
    }
    return true;
}

void PuzzlePlayer::RequestGainRes(SandTableField* field) {
    if (field) field->RequestGainRes();
}

void PuzzlePlayer::_runGainResourceAction(SandTableField* field, int amount, int capacity) {
    INode* node = field->GetNode();
    if (!node) return;
    // The effect takes a fill percentage: 150 out of 600 gives 25. A capacity of 0 gives 0 and
    // avoids the division.
    ActionPlayer::GetInstance()->PlayCollectAction(node, capacity > 0 ? amount * 100 / capacity : 0);
    // The store is emptied at once, without waiting for the server, so a second tap finds nothing
    // to give. The amount was worked out before this.
    field->SetStorage(0);
    UpdateResField(field);
    LabelManager::Instance()->FloatGain(node, amount, kGainColour);
    AudioManager::Instance()->PlayEffect(kCollectSound);
}

// ---- Bars

void PuzzlePlayer::UpdateProgress(SandTableField* field) {
    INode* node = field ? field->GetNode() : nullptr;
    if (!OnTheMap() || m_nState != kRunning || !node) return;
    if (field->IsSRRes()) return _updateSRRes(field);
    // A completed field without a timer total has nothing to count, so a bar left from before is
    // taken away.
    if (field->GetTimerTotal() == 0 && field->IsCompleted()) return RemoveBar(node);
    TimeBar shown = FindBar(node);
    if (!shown.bar) shown = AddBar(node, false);
    ShowTime(shown, *field);
}

// The sign of the timer picks the layout. Above zero, on a field that is the player's own or not
// completed, the bar is centred without a picture. On a completed field that is not the player's
// own, a negative timer shows the shifted bar beside the flame, and any other value shows the
// power picture alone.
void PuzzlePlayer::_updateSRRes(SandTableField* field) {
    INode* node = field->GetNode();
    if (!node) return;
    // The bubble has hidden the holder, and going on would show it again underneath.
    if (const engine::Node* bubble = node->getChildByTag(kCollect); bubble && bubble->isVisible()) return;
    TimeBar shown = FindBar(node);
    if (!shown.bar) shown = AddBar(node, true);
    shown.holder->setVisible(true);
    if (field->IsOwer() || !field->IsCompleted()) {
        // No time runs on a completed field, so all parts are hidden while the holder stays for
        // later use.
        if (field->GetTimer() == 0 && field->IsCompleted()) {
            shown.bar->setVisible(false);
            shown.label->setVisible(false);
            if (shown.image) shown.image->setVisible(false);
            return;
        }
        if (field->GetTimer() > 0) {
            shown.bar->setPosition(engine::Point(0, 0));
            shown.label->setPosition(engine::Point(0, kBarHeight));
            shown.bar->setVisible(true);
            shown.label->setVisible(true);
            if (shown.image) shown.image->setVisible(false);
        }
    } else if (shown.image) {
        const bool holding = field->GetTimer() < 0;
        shown.bar->setPosition(holding ? kHeldBar : engine::Point{0, 0});
        shown.label->setPosition(holding ? kHeldLabel : engine::Point{0, kBarHeight});
        shown.bar->setVisible(holding);
        shown.label->setVisible(holding);
        shown.image->SetImage(holding ? "ui/res/flame_defend.png" : "ui/res/power_img.png");
        shown.image->setPosition(engine::Point(holding ? kFlameX : 0, 0));
        shown.image->setScale(kImageScale);
        shown.image->setVisible(true);
    }
    // Also runs when the bar is hidden, so its value is current when it next appears.
    ShowTime(shown, *field);
}

// ---- The chest's marker

void PuzzlePlayer::UpdateAdvancedEventTip(SandTableField* field) {
    INode* node = field ? field->GetNode() : nullptr;
    // The marker belongs to event and monster fields, and to these while the advanced event is a
    // chest.
    if (!OnTheMap() || !node || (!field->IsEvent() && !field->IsMonster()) ||
        field->GetAdvancedEvent() != SandTableField::kChest)
        return;
    engine::Node* marker = node->getChildByTag(kChestMarker);
    if (!marker) {
        marker = engine::make<engine::Node>();
        marker->setTag(kChestMarker);
        auto* stone = engine::make<D_Image>(80, 80);
        stone->SetImage("ui/res/RoundStone.png");
        stone->setAnchorPoint({0.5f, 0.5f});
        stone->setPosition(engine::Point(56, -30));
        marker->addChild(stone, 0, kChestStone);
        D_Label* count = LabelManager::Instance()->Create();
        count->ResetSize(100, 60);
        StyleLabel(count, g_FontFixed + 50);
        count->setIgnoreAnchorForPosition(false);
        count->setAnchorPoint({0.5f, 0.5f});
        count->setPosition(engine::Point(56, -27));
        count->setScale(1);
        count->setVisible(true);
        // The count is drawn above the stone through its higher order, 1 against 0.
        marker->addChild(count, 1, kChestCount);
        node->AddTip(marker);
    }
    auto* count = static_cast<D_Label*>(marker->getChildByTag(kChestCount));
    if (!count || !marker->getChildByTag(kChestStone)) return;
    int opened = 0;
    // The boxes come from the one event message the player holds, not from the field. One opened
    // box shows 2; with three opened the count is 0 and the marker is hidden.
    for (const ChestBox& box : m_msgAdvEvent.chest.boxes) opened += box.opened != 0;
    marker->setVisible(opened < kBoxes);
    count->SetText(Format("%d", kBoxes - opened));
}
