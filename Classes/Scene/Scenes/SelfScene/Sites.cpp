/*
 * Puts up a pair of buttons at the monster camp or the team site when it is tapped, and opens the
 * mode behind the one tapped next; the other sites handled here act at once. TouchSite turns the
 * camera, then AddSiteButton makes each button and keeps it in m_siteButtons with the function
 * that opens its mode. While that list holds anything, TouchSiteButtons takes every tap it is
 * given, and RemoveSiteButtons empties it. UpdateSiteButtonLines keeps the lines and the greying
 * in step with what is open.
 */
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "Data/Records/Building.h"
#include "Engine/Actions.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/DrawnBox.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/Battle/DefensiveBattleFrame.h"
#include "UI/Battle/HeroBattleFrame.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UI/Battle/TeamDungeonFrame.h"
#include "UI/Guild/GuildMarketFrame.h"
#include "UI/Shop/RewardTaskFrame.h"
#include "UIKit/ColorUtils.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_Label.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr int kDefensiveBattleButton = 30131;
constexpr int kHeroTrialButton = 30132;
constexpr int kTeamDefendButton = 1641;
constexpr int kTeamDungeonButton = 1642;
constexpr TextId kDefensiveBattle{34476};
constexpr TextId kHeroTrial{34281};
constexpr TextId kTeamDefend{34594};
constexpr TextId kTeamDungeon{34593};
constexpr TextId kNeedsAGuild{36215};
constexpr uint8_t kLanguageWithLongWords = 2;
// Added for one button and subtracted for the other, so the pair stands 800 apart with the site's
// middle between them.
constexpr float kButtonOffset = 400;
// Captions, way lines and badges share this time, so they reach full size together.
constexpr float kPopSeconds = 0.12f;
constexpr float kToTheCampSeconds = 0.6f;
constexpr float kSiteButtonsDrop = 200;  // from the site's middle down to the middle of its buttons and their lines
// On the ground, from the site's middle: out to the far side of a button's widest line, and up to the buttons' tops.
constexpr float kButtonsReach = kButtonOffset + 220;
constexpr float kButtonsTop = 110;

D_Label* CreateButtonLabel(TextId text) {
    const bool wraps = g_Lang == kLanguageWithLongWords && text == kTeamDefend;
    auto* label = engine::make<D_Label>(wraps ? 160 : 240, 40);
    label->SetMultline(wraps);
    label->SetFontSize(g_FontFixed + 26.0f);
    label->SetBmpFont("font_1.fnt");
    label->SetColor(255, 255, 255);
    label->SetBorderWidth(2);
    label->SetText(GetTextInfo(text), true);
    label->setIgnoreAnchorForPosition(false);
    // Anchored by its bottom edge, the caption grows upward from -750, while the way line hangs
    // from its top edge at -770: the gap of 20 stays clear as both swell.
    label->setAnchorPoint({0.5f, 0});
    label->setPosition(0, -750);
    label->setScale(2.5f);
    label->runAction(engine::actions::scaleTo(kPopSeconds, 6));
    return label;
}

D_Canvas* _createNumTipCanvas(int count) {
    auto* badge = engine::make<D_Canvas>(40, 40);
    auto* stone = engine::make<D_Image>(40, 40);
    badge->Append(stone, "Stone");
    stone->SetImage("ui/res/RoundStone.png");
    auto* number = engine::make<D_Label>(40, 40);
    badge->Append(number, "Number");
    number->SetFontSize(g_FontFixed + 30.0f);
    number->SetColor(255, 255, 255);
    number->SetText(std::to_string(count), true);
    badge->setPosition(248, 150);
    badge->setScale(2.5f);
    badge->runAction(engine::actions::scaleTo(kPopSeconds, 5.2f));
    return badge;
}

// What opens a site's mode, under its caption in a type as large: the line is read before the button is tapped.
D_Label* CreateWayLabel(const std::string& opens) {
    auto* label = engine::make<D_Label>(240, 80);
    label->SetMultline(true);
    label->SetFontSize(g_FontFixed + 26.0f);
    label->SetColor(255, 236, 200);
    label->SetBorderWidth(2);
    label->SetText(opens, true);
    label->setIgnoreAnchorForPosition(false);
    label->setAnchorPoint({0.5f, 1});
    label->setPosition(0, -770);
    label->setScale(2.5f);
    label->runAction(engine::actions::scaleTo(kPopSeconds, 6));
    return label;
}

template <class Frame>
bool OpenBy(Way way) {
    // The result steers TouchSiteButtons: false, when refused, leaves the buttons up, and true,
    // once the frame is shown, has them removed.
    if (!PassOrRefuse(way)) return false;
    Frame::Instance()->Show();
    return true;
}

bool OpenDefensiveBattle() {
    // With g_bMonsterAtk false only the tip is shown and OpenBy is not reached, so the buttons
    // stay up.
    if (!g_bMonsterAtk) showTipInfo(g_strMonsterTime);
    return g_bMonsterAtk && OpenBy<DefensiveBattleFrame>(Way::MonsterAttack);
}

}  // namespace

bool SelfScene::TouchSiteButtons(const INode* node, engine::Point point) {
    if (m_siteButtons.empty()) return false;
    for (const SiteButton& button : m_siteButtons) {
        if (button.node->getScale() == 0) continue;  // folded under the display, whose tap it is
        if (button.node != node && !m_map->NodeTouched(button.node, point)) continue;
        // The call runs on a copy, which stays whole even if opening a frame empties
        // m_siteButtons. A refusal uses up the tap but keeps the buttons.
        if (!std::function(button.open)()) return true;
        break;
    }
    // Reached after a mode has opened and also after a tap beside the buttons, which just closes
    // them.
    RemoveSiteButtons();
    return true;
}

bool SelfScene::TouchSite(HomeArea site) {
    Player* player = GetMainPlayer();
    switch (site) {
        case HomeArea::MonsterCamp: {
            // When the name check fails the tap is still used up, but no buttons are made.
            if (!player->CheckName()) return true;
            BringTheSiteButtonsIntoView(site);
            // The count is passed on only while g_bMonsterAtk is set; for 0 AddSiteButton makes no
            // badge.
            AddSiteButton(site, kDefensiveBattleButton, kButtonOffset, kDefensiveBattle,
                          g_bMonsterAtk ? player->GetDefensiveBattleNum() : 0, Way::MonsterAttack, OpenDefensiveBattle);
            AddSiteButton(site, kHeroTrialButton, -kButtonOffset, kHeroTrial, player->GetHeroBattleNum(),
                          Way::HeroTrial, [] { return OpenBy<HeroBattleFrame>(Way::HeroTrial); });
            return true;
        }
        case HomeArea::TeamSite:
            BringTheSiteButtonsIntoView(site);
            AddSiteButton(site, kTeamDefendButton, kButtonOffset, kTeamDefend,
                          TeamDefendFrame::Instance()->GetEnterNum(), Way::TeamDefend,
                          [] { return OpenBy<TeamDefendFrame>(Way::TeamDefend); });
            AddSiteButton(site, kTeamDungeonButton, -kButtonOffset, kTeamDungeon, player->GetTeamDungeonEnterNum(),
                          Way::TeamDungeon, [] { return OpenBy<TeamDungeonFrame>(Way::TeamDungeon); });
            return true;
        case HomeArea::BulletinBoard: RewardTaskFrame::Instance()->OnMapBulletinBoardClick(); return true;
        case HomeArea::SandTableGate: player->GoToPuzzle(); return true;
        case HomeArea::GuildMarket:
            player->HasConsortia() && player->GetBuildingByBaseId(kGuildHouse) ? GuildMarketFrame::Instance()->Show()
                                                                               : Toast(kNeedsAGuild);
            return true;
        // False lets MapTouched go on to the building that was touched.
        default: return false;
    }
}

bool SelfScene::TouchSignpost(INode* node, engine::Point point) {
    INode* signpost = GetLandmark(HomeLandmark::Signpost);
    const INode* camp = GetLandmark(HomeLandmark::TeamSite);
    // A touched building wins over the signpost, even where the point lies on both.
    if (!signpost || !camp || !IsAtHome() || BuildingOf(node)) return false;
    if (node != signpost && !m_map->NodeTouched(signpost, point)) return false;
    return TouchSite(HomeArea::TeamSite);
}

// TouchSite calls this before the buttons exist, so their room is worked out from the constants
// and not measured.
void SelfScene::BringTheSiteButtonsIntoView(HomeArea site) {
    // The buttons stand each side of the site's middle with their captions and lines beneath them: the camera takes in
    // the site and the whole of them, none of it past the window's edge or under the display round it, and leaves the
    // places round it out from under the display where it can (the bulletin board stood under the city's buttons).
    const engine::Point middle = m_map->GetMapPositionByCell(static_cast<int>(site), 3, 3, false);
    const INode* camp = GetLandmark(site == HomeArea::MonsterCamp ? HomeLandmark::MonsterCamp : HomeLandmark::TeamSite);
    // Without a camp on the map there is no picture to frame, so the camera just goes to the
    // buttons' middle, 200 below the site's.
    if (!camp || !camp->getParent()) {
        m_map->CameraMoveTo(static_cast<int>(middle.x), static_cast<int>(middle.y - kSiteButtonsDrop),
                            kToTheCampSeconds);
        return;
    }
    Place whole = PlaceOf(camp);
    const engine::Node* ground = camp->getParent();
    // The corners are set in the ground's units and then converted, so the box follows the zoom.
    // For a middle of (1000, 1000) it runs from (380, 600) to (1620, 1110): 620 to each side, 400
    // down and 110 up.
    const engine::Point low = ground->convertToWorldSpace(middle - engine::Point(kButtonsReach, 2 * kSiteButtonsDrop));
    const engine::Point high = ground->convertToWorldSpace(middle + engine::Point(kButtonsReach, kButtonsTop));
    whole.picture = Union(whole.picture, engine::Rect(low, {high.x - low.x, high.y - low.y}));
    MoveCamera(OpenView({whole}, OpenPart().center(), 1, true, true, true), kToTheCampSeconds);
}

void SelfScene::AddSiteButton(HomeArea site, int nodeId, float offset, TextId caption, int count, Way way,
                              std::function<bool()> open) {
    INode* button = NodeManager::GetInstance()->GetNode(nodeId);
    button->Play(0);
    // Shut, the button is grey; its line says what opens it, and its tap the same.
    IsOpen(way) ? ColorUtils::RemoveColorGray(button->GetTextureBase())
                : ColorUtils::AddColorGray(button->GetTextureBase());
    button->setPosition(m_map->GetMapPositionByCell(static_cast<int>(site), 3, 3, false) + engine::Point(offset, 0));
    m_map->AddNode(button, nullptr, MapLayer::kAboveAll);
    button->addChild(CreateButtonLabel(caption), 1);
    const std::string opens = WhatOpens(way);
    // A way line takes the place of the badge, whatever the count. UpdateSiteButtonLines finds it
    // again by its tag.
    if (!opens.empty()) {
        button->addChild(CreateWayLabel(opens), 1, kSiteWayLine);
    } else if (count > 0) {
        button->addChild(_createNumTipCanvas(count), 1);
    }
    m_siteButtons.push_back({button, std::move(open), button->getScale(), way});
}

void SelfScene::UpdateSiteButtonLines() {
    for (const SiteButton& button : m_siteButtons) {
        auto* line = dynamic_cast<D_Label*>(button.node->getChildByTag(kSiteWayLine));
        // A button that was given no line when it was made is passed over, its colour included.
        if (!line) continue;
        const std::string opens = WhatOpens(button.way);
        // The text is set only when it changes. An empty line is hidden, not removed, so it can
        // show again if the way shuts.
        if (line->GetText() != opens) line->SetText(opens, true);
        line->setVisible(!opens.empty());
        opens.empty() ? ColorUtils::RemoveColorGray(button.node->GetTextureBase())
                      : ColorUtils::AddColorGray(button.node->GetTextureBase());
    }
}

void SelfScene::RemoveSiteButtons() {
    // The member is emptied before the first node is removed, so nothing run by RemoveNode can
    // find a half-cleared list. With no buttons up this does nothing.
    for (const SiteButton& button : std::exchange(m_siteButtons, {})) m_map->RemoveNode(button.node);
}
