/*
 * Keeps the player's guild data and draws the banner on the guild house. A new guild message
 * replaces the stored one, and UpdateConsortiaBuilding then takes the old banner down and builds
 * one that fits the new state. That state is pending, without a banner, flying the guild's design
 * or, for the player's own city, showing the guild boss. The keys of running effects are kept so
 * that they can be stopped before the banner goes.
 */
#include "Data/Records/Guild.h"
#include "App/Globals.h"
#include "Data/StaticDB.h"
#include "Model/PlayerBase.h"
#include "Net/Messages/Guild.h"
#include "Scene/Effects/UIEffectPlayer.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/Nodes/WorldMarks.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/City/GameFrame.h"
#include "UIKit/Controls.h"

namespace {

constexpr int kBannerTag = WorldMark::kBanner;
constexpr int kBannerEffects[] = {22, 23};
constexpr int kPictureZ = 10;

const char* LoadingPicture() {
    if (g_Lang == kLangArabic) return "ui/res/Consortia/consortia_loading_al.png";
    return g_Lang == kLangTurkish ? "ui/res/Consortia/consortia_loading_tuerqi.png"
                                  : "ui/res/Consortia/consortia_loading_EN.png";
}

// Centers by plain subtraction, so a control wider than its canvas sticks out evenly on both
// sides. At scale 2 the name label is 400 wide on a banner of 125, which puts it at -137.5. The
// name given here is the one later lookups use.
template <class Control>
Control* AddCentered(D_Canvas& canvas, const char* name, float width, float height, int zOrder) {
    auto* control = engine::make<Control>(static_cast<int>(width), static_cast<int>(height));
    control->setPosition((canvas.Width() - width) / 2, (canvas.Height() - height) / 2);
    control->setZOrder(zOrder);
    canvas.Append(control, name);
    return control;
}

D_Canvas* MakeBanner(INode& house) {
    const float scale = NodeManager::GetInstance()->nodeScaleBase();
    const engine::Size size(125 * scale / 2, 121 * scale / 2);
    auto* banner = engine::make<D_Canvas>(static_cast<int>(size.width), static_cast<int>(size.height));
    banner->setTag(kBannerTag);
    auto* item = AddCentered<D_Canvas>(*banner, "CanvasItem", size.width, size.height, 0);
    AddCentered<D_Image>(*item, "CorpsBanner", size.width, size.height, kPictureZ);
    auto* name = AddCentered<D_Label>(*item, "LabelName", 200 * scale, (g_FontFixed + 16) * scale, kPictureZ + 1);
    // Replaces the centered height, while the horizontal centering stays.
    name->setPositionY(-5 * scale);
    name->SetColor(engine::kWhite);
    // Placed beside CanvasItem and not inside it, so that either can be hidden while the other
    // shows.
    AddCentered<D_Image>(*banner, "ImgBoss", 151 * scale * 0.75f, 132 * scale * 0.75f, kPictureZ)
        ->SetImage("ui/res/Consortia/ico_boss.png");
    house.AddTip(banner);
    return banner;
}

}  // namespace

void PlayerBase::SetConsortiaMySelf(const MSG_RESP_CONSORTIAMYSELF& msg) {
    *m_guild = Stamped(msg);
    UpdateConsortiaBuilding();
    GameFrame::Instance()->UpdateFortifiedBuff();
}

int PlayerBase::GetConsortiaId() const {
    return m_guild->guildId;
}

bool PlayerBase::HasConsortia() const {
    // A guild that is still unknown counts as none.
    return m_guild->guildId != kNoGuild && m_guild->guildId != kGuildUnknown;
}

void PlayerBase::SetCurrConsortiaPoint(int points) {
    m_guild->currentPoints = points;
    UpdatePlayerData(E_UpdatePlayerType::GuildPointsAdded);
}

int PlayerBase::GetCurrConsortiaPoint() const {
    return static_cast<int>(m_guild->currentPoints);
}

float PlayerBase::GetFortifiedBuffNum(int buffId) const {
    for (const TerritoryBuff& buff : m_guild->territoryBuffs) {
        // An ID of 0 never matches, even when 0 is asked for. Without a match the result is 0.
        if (buff.id == buffId && buff.id != 0) return static_cast<float>(buff.value);
    }
    return 0;
}

void PlayerBase::_stopBannerEffects() {
    for (const int key : std::exchange(m_bannerEffects, {})) UIEffectPlayer::GetInstance()->StopEffect(key);
}

void PlayerBase::UpdateConsortiaBuilding() {
    if (m_view == PlayerView::Own) HomeScene()->UpdateCarvanTip();  // the guild's market waits for a guild
    Building* house = FindBuilding(BuildingKind::GuildHouse);
    if (!house || !house->node) return;
    const bool pending = m_guild->guildId == kGuildUnknown;
    const T_CorpsBannerInfo* design = StaticDB::Instance()->GetCorpsBannerInfo(m_guild->bannerId);
    // Apart from the pending case, a flying banner has a design, so the code below may use design
    // whenever pending is false.
    const bool flies = pending || (HasConsortia() && design && !m_guild->name.view().empty());
    // Without a banner the boss cannot be shown, and the flag stays off until it is set again.
    if (!flies) m_guildBossOpen = false;
    const bool showsBoss = m_view == PlayerView::Own && m_guildBossOpen;

    // The effects play on the banner's picture, so they end before the banner is removed.
    _stopBannerEffects();
    house->node->removeChildByTag(kBannerTag);
    // Called before the return below, so the scene also learns that the boss is hidden when no
    // banner flies.
    if (m_view == PlayerView::Own) HomeScene()->UpdateChallengeConsoritaBoss(house, showsBoss);
    if (!flies) return;

    const Controls banner(MakeBanner(*house->node));
    banner.SetImage("CanvasItem.CorpsBanner", pending ? LoadingPicture() : design->ImageIcon);
    banner.SetText("CanvasItem.LabelName", pending ? "" : m_guild->name.str());
    banner.SetVisible("CanvasItem", !showsBoss);
    banner.SetVisible("ImgBoss", showsBoss);
    // A banner that was paid for sparkles.
    if (!pending && design->Cash > 0) {
        // Each key is kept for _stopBannerEffects, which the next redraw or reset calls.
        for (const int effect : kBannerEffects)
            m_bannerEffects.push_back(
                UIEffectPlayer::GetInstance()->PlayEffect(effect, banner.Find("CanvasItem.CorpsBanner")));
    }
    if (m_view == PlayerView::Own && !showsBoss) HomeScene()->UpdateConsortiaBuilding(house);
}
