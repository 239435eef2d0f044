#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/ProgressManager.h"
#include "App/TimeUtil.h"
#include "Data/Records/Building.h"
#include "Data/Records/Soldier.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "Guide/StepManager.h"
#include "Model/Gates.h"
#include "Model/LabelManager.h"
#include "Model/Player.h"
#include "Model/Reminder.h"
#include "Net/Messages/BuildingBases.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Maps/NodeBase.h"
#include "Scene/Nodes/DrawnBox.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/Nodes/WorldMarks.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UIKit/ColorUtils.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Frame.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ProgressEx.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"

using namespace engine::actions;

namespace {

using namespace WorldMark;

enum Tag {
    kPulse = 99,
    kBar = 250,
    kBarLabel = 251,
    kWayPlate = 10009,
};

constexpr TextId kPromotion{1805};
constexpr TextId kNoHero{34069};
constexpr TextId kRoomForSpells{34070};
constexpr TextId kExplore{34370};
constexpr TextId kBossOpen{36147};
constexpr TextId kCanTrain{36188};
constexpr TextId kCaravan{36233};
constexpr TextId kBountyDone{40095};
constexpr TextId kFull{60022};
constexpr TextId kFight{60024};
constexpr TextId kUpgrade{165000};
constexpr TextId kOpensWithAGuild{172300};
constexpr TextId kSandTableName{173910};
// The level to which the first guides raise the keep, on their way to the spells and the heroes.
constexpr int kKeepLevelOfTheFirstGuides = 3;

constexpr int kBarWidth = 166;
constexpr int kBarHeight = 24;
constexpr int kBoardWithBounty = 3;
constexpr int kBoardAtRest = 4;
// The speech-bubble tips, which keep a readable size; the other marks grow and shrink with the map, but for the times
// (below), in the order in which they take their room before the tips: what the player taps first.
constexpr int kWordTips[] = {kTip, kHeroTip, kSandTableTip, kGuildTip, kBoardGate};
constexpr int kMapSizedMarks[] = {kCollect, kJob, kHealth, kBanner, kGain};
// The least share of its size that a speech-bubble tip keeps on the screen, in the screens' design scale, as far out as
// the words keep their size: smaller, its words cannot be read.
constexpr float kReadableTipScale = 0.75f;
// The share of the city's usual zoom below which the words over the buildings shrink with the town: a little further
// out than the camera itself draws back for a guide or an offer, whose views weigh the words at their readable size.
constexpr float kWordsShrinkBelow = 0.6f;
// The bars with a time, which keep a readable size as the tips do.
constexpr int kTimeMarks[] = {kJob, kHealth};
// How far a tip keeps beside the display's parts and off the window's edge, in the screens' design scale, and how many
// eighths of its width it may slide aside off another building's picture: no further than keeps what it names under
// it, or it reads as another building's.
constexpr float kTipMargin = 10;
constexpr int kTipSlideSteps = 3;
constexpr float kTipSlidePart = 1.0f / 8;
constexpr int kTipDropSteps = 3;  // steps a tip height, down to two heights

int Scaled(float length) {
    return static_cast<int>(length * NodeManager::GetInstance()->nodeScaleBase());
}

D_Image* AddImage(D_Canvas* canvas, const char* name, const char* picture, int width, int height, int bottom) {
    auto* image = engine::make<D_Image>(width, height);
    canvas->Append(image, name);
    image->SetImage(picture);
    image->setPosition(engine::Point((canvas->Width() - width) / 2, bottom));
    return image;
}

void StyleLabel(D_Label* label, int size) {
    label->SetBmpFont("font_1.fnt");
    label->SetFontSize(static_cast<float>(size));
    label->SetColor(255, 255, 255);
    label->SetBorderWidth(2);
}

// ---- Speech bubbles

D_Canvas* _createBulletinItem(TextId text) {
    auto* bubble = engine::make<D_Canvas>(Scaled(128), Scaled(38 + 12));
    bubble->setZOrder(10);
    auto* label = engine::make<D_Label>(Scaled(128), Scaled(38));
    StyleLabel(label, Scaled(g_FontFixed + 22.0f));
    label->setPosition(engine::Point(0, Scaled(12)));
    label->SetText(GetTextInfo(text), true);
    AddImage(bubble, "Back", "ui/res/tip.png", static_cast<int>(label->getFontContentSize().width) + Scaled(20),
             Scaled(38), Scaled(12));
    AddImage(bubble, "Pointer", "ui/res/tip1.png", Scaled(26), Scaled(12), 0);
    bubble->Append(label, "Text");
    return bubble;
}

// A tip follows its node's place, but never shrinks on the screen below the readable floor at this zoom of the map.
void FitTip(const INode* node, engine::Node* tip, float zoom) {
    const float floor = kReadableTipScale * D_UI::Instance()->GetScale();
    tip->setScale(std::max(1.0f, floor / zoom) / node->getScaleX());
}

void ShowTip(INode* node, int tag, TextId text, bool shown, float zoom) {
    if (!node) return;
    engine::Node* tip = node->getChildByTag(tag);
    if (!tip && shown) {
        tip = _createBulletinItem(text);
        tip->setTag(tag);
        node->AddTip(tip);
        FitTip(node, tip, zoom);
    }
    if (tip) tip->setVisible(shown);
}

// A tip's word changes in its bubble, which fits the new word.
void RewordTip(D_Canvas* tip, TextId text) {
    auto* label = dynamic_cast<D_Label*>(tip->GetControl("Text"));
    if (!label || label->GetText() == GetTextInfo(text)) return;
    label->SetText(GetTextInfo(text), true);
    if (auto* back = dynamic_cast<D_Image*>(tip->GetControl("Back"))) {
        const int width = static_cast<int>(label->getFontContentSize().width) + Scaled(20);
        back->ResetSize(width, back->Height());
        back->setPosition(engine::Point((tip->Width() - width) / 2.0f, back->getPositionY()));
    }
}

// What opens a mode, on a plate of its own over its tip while the mode is shut. The tip keeps its own word, such as a
// name, unless the plate stands instead of it: a call to a fight that cannot be taken gives way to what opens it.
void WriteWhatOpensOver(D_Canvas* tip, const std::string& opens, bool insteadOfTheWord = false) {
    auto* plate = dynamic_cast<D_Canvas*>(tip->getChildByTag(kWayPlate));
    const bool replaces = insteadOfTheWord && !opens.empty();
    for (const char* part : {"Back", "Text"})
        if (D_Control* word = tip->GetControl(part)) word->setVisible(!replaces);
    if (!plate && opens.empty()) return;
    if (!plate) {
        plate = engine::make<D_Canvas>(Scaled(420), Scaled(38));
        tip->addChild(plate, 1, kWayPlate);
        auto* line = engine::make<D_Label>(plate->Width(), plate->Height());
        StyleLabel(line, Scaled(g_FontFixed + 20.0f));
        line->SetColor(255, 236, 200);
        line->setTag(SelfScene::kSiteWayLine);
        AddImage(plate, "Back", "ui/res/tip.png", plate->Width(), plate->Height(), 0);
        plate->Append(line, "Text");
    }
    // In the word's place the plate stands on the tip's pointer; over the word, above it.
    const float bottom = static_cast<float>(replaces ? Scaled(12) : tip->Height() + Scaled(4));
    plate->setPosition(engine::Point((tip->Width() - plate->Width()) / 2.0f, bottom));
    auto* line = dynamic_cast<D_Label*>(plate->GetControl("Text"));
    if (!line) return;
    line->SetText(opens, true);
    if (auto* back = dynamic_cast<D_Image*>(plate->GetControl("Back"))) {
        const int width = std::min(plate->Width(), static_cast<int>(line->getFontContentSize().width) + Scaled(20));
        back->ResetSize(width, plate->Height());
        back->setPosition(engine::Point((plate->Width() - width) / 2.0f, 0));
    }
    plate->setVisible(!opens.empty());
}

// What opens the bounty board, on a plate over the bulletin board while the board waits for Ember Keep, as the sand
// table's gate says what opens its mode. Written again only when the words change.
void WriteBoardGate(INode* board, float zoom) {
    if (!board) return;
    const std::string opens = WhatOpens(Way::BountyBoard);
    auto* holder = dynamic_cast<D_Canvas*>(board->getChildByTag(kBoardGate));
    if (!holder && opens.empty()) return;
    if (!holder) {
        holder = engine::make<D_Canvas>(Scaled(128), 0);
        holder->setTag(kBoardGate);
        board->AddTip(holder);
        FitTip(board, holder, zoom);
    }
    const auto* plate = dynamic_cast<D_Canvas*>(holder->getChildByTag(kWayPlate));
    const auto* line = plate ? dynamic_cast<const D_Label*>(plate->GetControl("Text")) : nullptr;
    if (!line || line->GetText() != opens) WriteWhatOpensOver(holder, opens);
    holder->setVisible(!opens.empty());
}

std::string WhatOpensTheMarket() {
    const Player& player = *GetMainPlayer();
    if (!player.GetBuildingByBaseId(kGuildHouse) && !WhatOpens(Way::GuildJoin).empty())
        return WhatOpens(Way::GuildJoin);
    return player.HasConsortia() ? std::string() : GetTextInfo(kOpensWithAGuild);
}

// The ways into the game's modes that each of the home map's places leads to.
constexpr Way kMonsterCampWays[] = {Way::MonsterAttack, Way::HeroTrial};
constexpr Way kTeamCampWays[] = {Way::TeamDefend, Way::TeamDungeon};
constexpr Way kSandTableWays[] = {Way::LostRealm};

// A place on the map whose modes are all shut says on its tip what opens the first of them, in the place of its call
// to them; once one is open its tip calls again, as its rule says.
void SayWhatOpensThePlace(INode* place, int tag, std::span<const Way> ways) {
    if (auto* tip = place ? dynamic_cast<D_Canvas*>(place->getChildByTag(tag)) : nullptr)
        WriteWhatOpensOver(tip, WhatOpensTheFirst(ways), true);
}

bool Is(const Building* building, BuildingKind kind) {
    return building && building->Is(kind);
}

// For the tips that call an idle building to work.
void ShowIdleTip(const Building* building, TextId text, bool shown, float zoom) {
    ShowTip(building->node, kTip, text, shown && building->IsIdle() && IsAtHome(), zoom);
}

int SpaceTakenIn(const Building* barracks) {
    const auto& garrisons = GetMainPlayer()->GetSoldiersList();
    const auto found = garrisons.find(barracks->GetID());
    int space = 0;
    if (found == garrisons.end()) return space;
    for (const auto& [soldierId, housed] : found->second.kinds) {
        if (const T_SoldierInfo* info = StaticDB::Instance()->GetSoldierInfo(static_cast<uint16_t>(soldierId)))
            space += housed.count * info->Space;
    }
    return space;
}

// ---- Bars with a time

struct TimeBar {
    D_ProgressEx* bar = nullptr;
    D_Label* label = nullptr;
};

TimeBar FindTimeBar(INode* node, int tag) {
    const engine::Node* holder = node->getChildByTag(tag);
    if (!holder) return {};
    return {static_cast<D_ProgressEx*>(holder->getChildByTag(kBar)),
            static_cast<D_Label*>(holder->getChildByTag(kBarLabel))};
}

TimeBar AddTimeBar(INode* node, int tag, int width, const char* background, const char* fill) {
    const TimeBar made{ProgressManager::Instance()->CreateEx(width, kBarHeight), LabelManager::Instance()->Create()};
    made.bar->SetProBackground2(D_CtrlImgType::File, background);
    made.bar->SetContentImage(D_CtrlImgType::File, fill);
    made.bar->SetDirection(IsArial() ? D_ProgressDir::Left : D_ProgressDir::Right);
    made.label->ResetSize(width, 40);
    StyleLabel(made.label, g_FontFixed + 40);
    // A time in long unit words, as Arabic writes it, runs past the bar rather than shrink out of reading.
    made.label->SetGrowsToFit(true);

    auto* holder = engine::make<engine::Node>();
    const auto add = [holder](D_Control* part, int y, int partTag) {
        part->setIgnoreAnchorForPosition(false);
        part->setAnchorPoint({0.5f, 0});
        part->setPosition(engine::Point(0, y));
        part->setScale(1);
        part->setVisible(true);
        holder->addChild(part, 0, partTag);
    };
    add(made.bar, 0, kBar);
    add(made.label, kBarHeight, kBarLabel);
    holder->setTag(tag);
    node->AddTip(holder);
    return made;
}

void RemoveTimeBar(INode* node, int tag) {
    const TimeBar shown = FindTimeBar(node, tag);
    if (!shown.bar) return;
    ProgressManager::Instance()->DestoryEx(shown.bar);
    LabelManager::Instance()->Destory(shown.label);
    node->RemoveTip(node->getChildByTag(tag));
}

}  // namespace

// ---- Collecting

void SelfScene::SetBuildingGainres(Building* building) {
    INode* node = building->node;
    if (!node || !building->IsMine()) return;
    const bool hasRoom = building->Is(BuildingKind::MoneyMine) ? m_player->GetMoney() < m_player->GetMaxMoney()
                                                               : m_player->GetCrystal() < m_player->GetMaxCrystal();
    const bool shown = building->IsCollectable() && building->IsIdle() && hasRoom && IsAtHome();
    engine::Node* bubble = node->getChildByTag(kCollect);
    if (!bubble && shown) node->AddTip(bubble = MakeCollectBubble(building));
    if (bubble) bubble->setVisible(shown);
    if (!shown) return;

    if (building->GetStored() == building->GetCapacity())
        WithdrawReminder(E_NotificationType::Production, building->GetID());
    // The button pulses inside the bubble, whose own scale folds it away under the display.
    engine::Node* button = static_cast<D_Canvas*>(bubble)->GetControl("CanvasItem");
    if (!button || button->getActionByTag(kPulse)) return;
    button->setScale(1);
    button->runAction(tagged(kPulse, repeatForever(sequence({scaleBy(0.3f, 1.1f), scaleBy(0.3f, 1 / 1.1f)}))));
}

D_Canvas* SelfScene::MakeCollectBubble(const Building* mine) {
    auto* bubble = engine::make<D_Canvas>(Scaled(97), Scaled(115));
    bubble->setTag(kCollect);
    auto* button = engine::make<D_Canvas>(bubble->Width(), bubble->Height());
    bubble->Append(button, "CanvasItem");
    // It pulses from its foot, where the bubble points at the mine.
    button->setIgnoreAnchorForPosition(false);
    button->setAnchorPoint({0.5f, 0});
    button->setPosition(engine::Point(bubble->Width() / 2.0f, 0));
    AddImage(button, "ImgBkg", "ui/res/collect_bkg.png", button->Width(), button->Height(), 0);
    const char* icon = mine->Is(BuildingKind::MoneyMine) ? "ui/res/money.png" : "ui/res/crystal.png";
    AddImage(button, "CollectImg", icon, Scaled(70), Scaled(70), Scaled(30))->SetSizeMode(D_ImgSizeMode::Fit);
    button->setTag(mine->GetID());
    button->SetTouchEnable(true);
    button->SetEvtPriority(1);
    button->SetEventCheck(this, &SelfScene::_onImgCheckClick);
    button->AppendEvent(D_UI_EvtType::Click, this, &SelfScene::_onImgCollectClick);
    return bubble;
}

void SelfScene::_onImgCollectClick(D_Control* bubble) {
    m_player->GainresBuilding(m_player->GetBuilding(bubble->getTag()), true);
}

// ---- Bars

void SelfScene::UpdateBuildingProgress(Building* building) {
    INode* node = building->node;
    if (!node) return;
    if (building->IsIdle()) return RemoveTimeBar(node, kJob);
    if (!IsOneOf(GameLogic::Instance()->GetState(), E_Game_State::Home, E_Game_State::EditLayout)) return;
    TimeBar shown = FindTimeBar(node, kJob);
    if (!shown.bar)
        shown = AddTimeBar(node, kJob, kBarWidth, "ui/res/pro3/pro_soldier_bkg.png.pvr.ccz",
                           "ui/res/pro3/pro_soldier.png.pvr.ccz");

    const auto left = static_cast<int>(std::abs(building->GetSpareTime()) + 0.5f);
    shown.bar->SetMaximum(static_cast<int>(building->GetSpareTotalTime()));
    shown.bar->SetContentValue(shown.bar->GetMaximum() - left);
    shown.label->SetText(
        left < 1 ? "0s"
                 : FormateTime(left, left < kSecondsPerDay ? E_FormateTimeType::Second : E_FormateTimeType::Minute));
}

void SelfScene::CreateHpProgress(INode* node, float maximum, float value) {
    if (node->getChildByTag(kHealth)) return;
    const int width = std::max(kBarWidth, m_map->GetAreaInfo(0).cellWidth / 2);
    const TimeBar shown = AddTimeBar(node, kHealth, width, "ui/res/pro3/pro_hero_bkg_2.png.pvr.ccz",
                                     "ui/res/pro3/pro_hero_2.png.pvr.ccz");
    shown.bar->SetMaximum(static_cast<int>(maximum));
    shown.bar->SetContentValue(static_cast<int>(value));
    ModifyHpProgress(node, 0);
}

void SelfScene::ModifyHpProgress(INode* node, float difference) {
    const TimeBar shown = FindTimeBar(node, kHealth);
    if (!shown.bar) return;
    shown.bar->ModifyContentValue(static_cast<int>(difference));
    shown.label->SetText(FormateTime(shown.bar->GetMaximum() - shown.bar->GetCurrentValue()));
}

void SelfScene::RemoveHpProgress(INode* node) {
    RemoveTimeBar(node, kHealth);
}

// ---- Tips over buildings

float SelfScene::MapZoom() const {
    return m_map ? m_map->GetZoomScale() : 1;
}

namespace {

// What a tip and the pictures and words that it holds draw, in its own units.
engine::Rect DrawnInItself(const engine::Node& tip) {
    engine::Rect drawn({0, 0}, tip.getContentSize());
    for (const engine::Node* child : tip.getChildren()) {
        if (child->isVisible() && child->getScale() != 0) drawn = Union(drawn, child->getBoundingBox());
    }
    return drawn;
}

}  // namespace

// Everything the city draws over its buildings folds away to nothing wherever the map slides it under the display's
// pictures and words, which keeps whether it is shown for when it comes out again: a folded bubble takes no tap meant
// for the display. Tips keep a readable size far out, until the words shrink with the town, so the buildings come
// closer than their tips: a tip also keeps a margin off the display's columns and bars, stays whole in the window,
// sliding in from its edge, and slides aside off the pictures of other buildings where it finds room; where its place
// is not free of the display and of the marks already placed, it folds away. The other marks keep their size on the
// map, so that two lie on one another only where their buildings stand that close, and each stays with its building.
void SelfScene::KeepWorldMarksClear() {
    if (!m_map) return;
    struct Mark {
        INode* node;
        engine::Node* mark;
        bool readable;
    };
    std::vector<Mark> marks;
    const auto gather = [&](std::span<const int> tags, bool readable) {
        m_map->ForeachNode([&](INode* node) {
            for (const int tag : tags) {
                if (engine::Node* mark = node->getChildByTag(tag)) marks.push_back({node, mark, readable});
            }
        });
    };
    gather(kMapSizedMarks, false);
    gather(kWordTips, true);
    // The pictures and words of the city's display, and of the panels beside it, that a tip must not lie on or under.
    std::vector<engine::Rect> taken = DisplayParts();
    // The buttons of a building on offer stand over every mark, as the display does: a mark that would lie on them
    // slides aside or folds away, and takes none of their taps.
    if (m_placing && m_buildForm && m_buildForm->getParent()) {
        for (const char* button : {"btn_ok", "btn_cancel"})
            if (const D_Control* shown = m_buildForm->GetControl(button)) taken.push_back(shown->getWorldBoundingBox());
    }
    const std::vector<engine::Rect> display = taken;
    // A tip keeps this far beside the display's parts and off the window's edge, so that its words do not read as a
    // part of a button's caption in the columns at the sides.
    const float margin = kTipMargin * D_UI::Instance()->GetScale();
    for (engine::Rect& part : taken)
        part = engine::Rect(part.origin - engine::Point(margin, 0),
                            engine::Size(part.size.width + 2 * margin, part.size.height));
    const engine::Size window = engine::Director::instance().getWinSize();
    // The pictures of the buildings and of the places on the map, which a tip slides off where it can.
    std::vector<std::pair<const INode*, engine::Rect>> pictures;
    const auto addPicture = [&](INode* node) {
        const engine::Sprite* picture = node ? node->GetTextureBase() : nullptr;
        if (picture && picture->isVisible() && node->isVisible())
            pictures.emplace_back(node, picture->getWorldBoundingBox());
    };
    for (const auto& [id, building] : m_player ? m_player->GetBuildingList() : IPlayer::Buildings{})
        if (building && !building->Is(BuildingKind::Wall)) addPicture(building->node);
    // A building on offer, with the arrows round its tile, is kept clear of the words as its buttons are: a tip slides
    // off it, comes down onto its own building or folds away, wherever the camera brings the two, as a drill yard's
    // "Research" lay over a gold mine offered beside it. A tower on offer is built of parts, each with its picture.
    if (m_placing && m_buildForm && m_buildForm->getParent()) {
        const std::function<void(INode*)> addParts = [&](INode* node) {
            if (const engine::Sprite* picture = node->GetTextureBase(); picture && picture->isVisible()) {
                taken.push_back(picture->getWorldBoundingBox());
                return;
            }
            for (engine::Node* child : node->getChildren())
                if (auto* part = dynamic_cast<INode*>(child); part && part->isVisible()) addParts(part);
        };
        addParts(m_placing.get());
        for (const engine::Node* child : m_placing->getChildren())
            if (dynamic_cast<const MoveArrowTip*>(child) && child->isVisible())
                for (const engine::Node* arrow : child->getChildren()) taken.push_back(arrow->getWorldBoundingBox());
    }
    const size_t buildings = pictures.size();  // the buildings' pictures come first, then the places'
    for (const HomeLandmark place :
         {HomeLandmark::MonsterCamp, HomeLandmark::SandTableGate, HomeLandmark::BulletinBoard, HomeLandmark::TeamSite,
          HomeLandmark::Caravan, HomeLandmark::Signpost})
        addPicture(GetLandmark(place));
    const float floor = kReadableTipScale * D_UI::Instance()->GetScale();
    // Words keep their size on the window as far out as the camera itself draws back; further out they shrink with the
    // town, which they would else cover and crowd. A job's or a recovery's time keeps the size it has at the city's
    // usual zoom, so that it does not shrink to tiny type on its flags as the map zooms out.
    const float zoom = m_map->GetZoomScale();
    const float readAt = std::max(zoom, kWordsShrinkBelow * UsualZoom());
    const float timeScale = std::max(1.0f, UsualZoom() / readAt);
    for (const auto& [node, mark, readable] : marks) {
        if (!mark->isVisible()) continue;
        const bool time = std::ranges::find(kTimeMarks, mark->getTag()) != std::end(kTimeMarks);
        const float fitted = (readable ? std::max(1.0f, floor / readAt) : time ? timeScale : 1.0f) / node->getScaleX();
        // A tip is placed from its building's tip point on every frame, so that a slide never adds up. A time stands on
        // its own building's picture, its top at the picture's top: over the building it times, not across the roof of
        // the one behind it, and it never slides aside as the words do.
        const engine::Point home = readable ? node->GetTipPoint()
                                   : time ? node->GetTipPoint() - engine::Point(0, DrawnInItself(*mark).maxY() * fitted)
                                          : mark->getPosition();
        // Where the mark would stand at its size, with what it carries, such as the line over the sand table's tip of
        // what opens it: its foot is its anchor, in the middle of its lower edge.
        const engine::Point foot = node->convertToWorldSpace(home);
        const float toWorld = fitted * node->nodeToWorld().a;
        const float half = mark->getContentSize().width / 2;
        const auto boxOf = [&](const engine::Rect& drawn) {
            return engine::Rect({foot.x + (drawn.minX() - half) * toWorld, foot.y + drawn.minY() * toWorld},
                                drawn.size * toWorld);
        };
        const auto crowds = [&](const engine::Rect& box) {
            return std::ranges::any_of(readable ? taken : display,
                                       [&box](const engine::Rect& other) { return other.intersects(box); });
        };
        const auto onAPicture = [&](const engine::Rect& box) {
            return std::ranges::any_of(
                pictures, [&](const auto& picture) { return picture.first != node && picture.second.intersects(box); });
        };
        // How much of other buildings' and places' pictures a tip there covers, on the window.
        const auto coverOfOthers = [&](const engine::Rect& box) {
            float covered = 0;
            for (const auto& [other, picture] : pictures) {
                if (other == node || !picture.intersects(box)) continue;
                covered += (std::min(box.maxX(), picture.maxX()) - std::max(box.minX(), picture.minX())) *
                           (std::min(box.maxY(), picture.maxY()) - std::max(box.minY(), picture.minY()));
            }
            return covered;
        };
        // Where a readable tip may stand, as a shift on the window: whole in the window, slid in from its edge while
        // its foot is in sight, where it must be free of the display and of the marks placed, or it has no place; on
        // another building's picture, it slides aside by eighths of its width, the nearest first, to the first place
        // free of all three that still stands over its foot, and where none is, as in a crowded town or far out, to
        // the place tried that covers the least of the others' pictures.
        const auto placeOf = [&](const engine::Rect& box) -> std::optional<engine::Point> {
            // A mark whose foot lies out of the window stays with its building, out of sight with it; a tip that the
            // window's edge would cut there folds away, as its words cannot be read.
            const bool footInSight = foot.x >= 0 && foot.y >= 0 && foot.x <= window.width && foot.y <= window.height;
            if (!readable) return crowds(box) ? std::nullopt : std::optional(engine::Point());
            if (!footInSight) {
                const bool cut = box.intersects(engine::Rect({0, 0}, window));
                return cut || crowds(box) ? std::nullopt : std::optional(engine::Point());
            }
            engine::Point inside;
            if (box.minX() < margin)
                inside.x = margin - box.minX();
            else if (box.maxX() > window.width - margin)
                inside.x = window.width - margin - box.maxX();
            if (box.minY() < margin)
                inside.y = margin - box.minY();
            else if (box.maxY() > window.height - margin)
                inside.y = window.height - margin - box.maxY();
            const bool crowded = crowds(engine::Rect(box.origin + inside, box.size));
            const float farthest = kTipSlideSteps * kTipSlidePart * box.size.width;
            // Where no slide over its foot is free, the tip comes down onto its own building's picture, by thirds of
            // its height, to a place whose middle lies on that picture: it reads as that building's, over no other.
            const auto own = std::ranges::find_if(pictures.begin(), pictures.begin() + static_cast<long>(buildings),
                                                  [&](const auto& picture) { return picture.first == node; });
            const bool ownBuilding = own != pictures.begin() + static_cast<long>(buildings);
            // A place's tip, or one whose place another tip has taken, folds away, but a building's comes down.
            if (crowded && !ownBuilding) return std::nullopt;
            // A hero post's word stayed across the arena's wall where a place a third lower on the post covered only
            // the corner of the arena's box.
            std::optional<std::pair<float, engine::Point>> leastCovering;
            if (!crowded) leastCovering.emplace(coverOfOthers(engine::Rect(box.origin + inside, box.size)), inside);
            for (int drop = 0; drop <= 2 * kTipDropSteps; ++drop) {
                const engine::Point down(0, -static_cast<float>(drop) * box.size.height / kTipDropSteps);
                if (drop == 0 && crowded) continue;
                if (drop > 0) {
                    if (!ownBuilding) break;
                    const engine::Point middle = box.center() + inside + down;
                    if (middle.y < own->second.minY()) break;
                    if (!own->second.contains(middle)) continue;
                }
                for (int step = 0; step <= kTipSlideSteps; ++step) {
                    for (const float side : {-1.0f, 1.0f}) {
                        const engine::Point shift =
                            inside + down +
                            engine::Point(side * static_cast<float>(step) * kTipSlidePart * box.size.width, 0);
                        const engine::Rect moved(box.origin + shift, box.size);
                        if (step > 0 && std::abs(shift.x) > farthest) continue;
                        if (moved.minX() < margin || moved.maxX() > window.width - margin || crowds(moved)) continue;
                        if (!onAPicture(moved)) return shift;
                        if (!crowded)
                            if (const float covered = coverOfOthers(moved);
                                !leastCovering || covered < leastCovering->first)
                                leastCovering.emplace(covered, shift);
                    }
                }
            }
            // A tip whose own place is taken still folds away.
            if (crowded) return std::nullopt;
            return leastCovering->second;
        };
        // A line over a tip's own word, such as what opens the place that the word names, folds away alone where the
        // word would still find room: the place keeps its name, and its tap says what opens it.
        engine::Node* plate = mark->getChildByTag(kWayPlate);
        const auto* word =
            dynamic_cast<const D_Canvas*>(mark) ? static_cast<D_Canvas*>(mark)->GetControl("Text") : nullptr;
        const bool plateOverWord = plate && plate->isVisible() && word && word->isVisible();
        if (plate) plate->setScale(1);
        engine::Rect box = boxOf(DrawnInItself(*mark));
        std::optional<engine::Point> place = placeOf(box);
        if (!place && plateOverWord) {
            plate->setScale(0);
            box = boxOf(DrawnInItself(*mark));
            place = placeOf(box);
            if (!place) plate->setScale(1);
        }
        if (place) {
            taken.emplace_back(box.origin + *place, box.size);
            const engine::Point at = home + *place * (1 / node->nodeToWorld().a);
            if ((readable || time) && mark->getPosition() != at) mark->setPosition(at);
        }
        const float scale = place ? fitted : 0.0f;
        if (mark->getScale() != scale) mark->setScale(scale);
    }
    // A site's buttons stand in the window when they come, but the map may be dragged on under the display: a button
    // folds away to nothing with its caption and line wherever any of them would lie on it, which also keeps it from
    // the taps meant for the display.
    for (SiteButton& button : m_siteButtons) {
        button.node->setScale(button.scale);
        engine::Rect box = DrawnBox(button.node);
        for (const engine::Node* child : button.node->getChildren()) {
            const auto* words = dynamic_cast<const D_Label*>(child);
            if (const engine::Node* text = words ? words->GetTextNode() : nullptr)
                box = Union(box, text->getWorldBoundingBox());
        }
        const bool crowded =
            std::ranges::any_of(display, [&](const engine::Rect& other) { return other.intersects(box); });
        if (crowded) button.node->setScale(0);
    }
}

void SelfScene::RewordTips() {
    if (!m_map) return;
    const INode* sandTable = GetLandmark(HomeLandmark::SandTableGate);
    const bool sandTableTold = sandTable && sandTable->getChildByTag(kSandTableTip);
    m_map->ForeachNode([](INode* node) {
        for (const int tag : kWordTips) {
            if (engine::Node* tip = node->getChildByTag(tag)) node->RemoveTip(tip);
        }
    });
    GetMainPlayer()->UpdateBarrackSpace();
    if (sandTableTold) UpdateSandTableTip();
    UpdateCarvanTip();
    if (INode* board = GetLandmark(HomeLandmark::BulletinBoard)) {
        ShowTip(board, kTip, kBountyDone, board->status == kBoardWithBounty, MapZoom());
        WriteBoardGate(board, MapZoom());
    }
}

void SelfScene::UpdateBuildingTips(Building* building) {
    UpdateBarrackSpace(building);
    UpdateHeroSiteSpace(building);
    UpdateHeroUpgrade(building);
    UpdatePropRoomSpace(building);
    UpdateRacingFight(building);
    UpdateTraining(building);
    UpdateKeepUpgrade(building);
    UpdateConsortiaBuilding(building);
    if (Is(building, BuildingKind::CityCenter)) WriteBoardGate(GetLandmark(HomeLandmark::BulletinBoard), MapZoom());
}

void SelfScene::UpdateBarrackSpace(Building* building) {
    if (!Is(building, BuildingKind::Barracks) || !building->GetLvlInfo()) return;
    ShowIdleTip(building, kFull, SpaceTakenIn(building) >= building->GetLvlInfo()->Soldiers_Total_Number, MapZoom());
}

void SelfScene::UpdateHeroSiteSpace(Building* building) {
    if (Is(building, BuildingKind::HeroSite)) ShowIdleTip(building, kNoHero, building->GetStored() < 1, MapZoom());
}

void SelfScene::UpdateHeroUpgrade(Building* building) {
    if (Is(building, BuildingKind::HeroHall))
        ShowTip(building->node, kHeroTip, kPromotion, building->IsIdle() && GetMainPlayer()->HasPromotableHero(),
                MapZoom());
}

void SelfScene::UpdatePropRoomSpace(Building* building) {
    if (!Is(building, BuildingKind::PropsHouse) || !building->GetLvlInfo()) return;
    ShowIdleTip(building, kRoomForSpells,
                GetMainPlayer()->GetMagicKindsHeld() < building->GetLvlInfo()->MaxBuyMagicKind, MapZoom());
}

void SelfScene::UpdateRacingFight(Building* building) {
    if (Is(building, BuildingKind::Arena))
        ShowIdleTip(building, kFight, GetMainPlayer()->GetRacingNum() > 0, MapZoom());
}

void SelfScene::UpdateTraining(Building* building) {
    if (!Is(building, BuildingKind::Training)) return;
    ShowTip(building->node, kTip, kCanTrain,
            IsAtHome() && !GetMainPlayer()->IsUpgradingSoldier() && GetMainPlayer()->IsSoldierNeedTraining(),
            MapZoom());
}

// A city that no guide leads, such as one whose guides were skipped, points on at the keep until it stands where the
// first guides would have raised it.
void SelfScene::UpdateKeepUpgrade(Building* building) {
    if (!Is(building, BuildingKind::CityCenter)) return;
    const StepManager* steps = StepManager::Instance();
    const bool led = steps->GetCurStep() || steps->GetCurGuideFrame();
    ShowIdleTip(building, kUpgrade, !led && building->GetLvl() < kKeepLevelOfTheFirstGuides, MapZoom());
}

void SelfScene::UpdateConsortiaBuilding(Building* building) {
    const Player* player = GetMainPlayer();
    if (!Is(building, BuildingKind::GuildHouse) || !player->HasConsortia()) return;
    ShowTip(building->node, kGuildTip, kFight,
            IsAtHome() && (player->IsFlameFightVaild() || player->HasConsortiaBattleToFight()), MapZoom());
}

void SelfScene::UpdateChallengeConsoritaBoss(Building* building, bool open) {
    if (Is(building, BuildingKind::GuildHouse)) ShowTip(building->node, kTip, kBossOpen, open, MapZoom());
}

// ---- Tips over the sites

// The camps' and the sand table's tips say what opens the first of their modes while all are shut, instead of calling
// the player to them; the caravan's keeps its name over what opens its market.
void SelfScene::UpdateDefensiveBattleTip() {
    const Player* player = GetMainPlayer();
    INode* camp = GetLandmark(HomeLandmark::MonsterCamp);
    ShowTip(camp, kTip, kFight,
            IsAtHome() && (player->CheckCanEnterDefenviseBattle() || player->CheckCanEnterHeroBattle()), MapZoom());
    SayWhatOpensThePlace(camp, kTip, kMonsterCampWays);
}

void SelfScene::UpdateTeamDungeonTip() {
    INode* camp = GetLandmark(HomeLandmark::TeamSite);
    ShowTip(
        camp, kTip, kFight,
        IsAtHome() && (GetMainPlayer()->GetTeamDungeonEnterNum() > 0 || TeamDefendFrame::Instance()->GetEnterNum() > 0),
        MapZoom());
    SayWhatOpensThePlace(camp, kTip, kTeamCampWays);
}

// The sand table's gate stands at the city's edge with no likeness to a mode the player knows: while it is shut its tip
// names it, as the caravan's does, under what opens it; once open it calls the player to explore.
void SelfScene::UpdateSandTableTip() {
    INode* gate = GetLandmark(HomeLandmark::SandTableGate);
    ShowTip(gate, kSandTableTip, kExplore, true, MapZoom());
    auto* tip = gate ? dynamic_cast<D_Canvas*>(gate->getChildByTag(kSandTableTip)) : nullptr;
    if (!tip) return;
    const std::string opens = WhatOpensTheFirst(kSandTableWays);
    RewordTip(tip, opens.empty() ? kExplore : kSandTableName);
    WriteWhatOpensOver(tip, opens);
}

// The caravan is the guild's market: while the player has no guild, or no Guild Hall, it looks shut and says over its
// tip what opens it; its tap says the same.
void SelfScene::UpdateCarvanTip() {
    INode* caravan = GetLandmark(HomeLandmark::Caravan);
    ShowTip(caravan, kTip, kCaravan, true, MapZoom());
    auto* tip = caravan ? dynamic_cast<D_Canvas*>(caravan->getChildByTag(kTip)) : nullptr;
    if (!tip) return;
    const std::string opens = WhatOpensTheMarket();
    WriteWhatOpensOver(tip, opens);
    opens.empty() ? ColorUtils::RemoveColorGray(caravan->GetTextureBase())
                  : ColorUtils::AddColorGray(caravan->GetTextureBase());
}

void SelfScene::SetBulletinBoardStatus(int status) {
    INode* board = GetLandmark(HomeLandmark::BulletinBoard);
    WriteBoardGate(board, MapZoom());
    if (!board || status == board->status) return;
    if (status == -1) board->stop();
    board->Play(status == -1 ? kBoardAtRest : status);
    ShowTip(board, kTip, kBountyDone, status == kBoardWithBounty, MapZoom());
}
