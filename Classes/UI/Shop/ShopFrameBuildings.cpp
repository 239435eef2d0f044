// The shop's tabs of buildings.
#include "App/Format.h"
#include "App/Globals.h"
#include "App/TimeUtil.h"
#include "Data/Records/Building.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Model/Player.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/CreateRoleFrame.h"
#include "UIKit/MsgInfoFrame.h"

using namespace engine::actions;

namespace {

constexpr TextId kNoTime{24};
constexpr TextId kRequires{1608};
constexpr TextId kBuildFirst{1609};
constexpr TextId kMoreAfterUpgrade{1651};
constexpr TextId kAllBuilt{1652};
constexpr TextId kTerritoryNotEarned{31950};
constexpr TextId kSixthCopyLocked{34229};
constexpr TextId kNeedsGuild{36215};

constexpr uint16_t kTerritoryBuilding = 119;
constexpr uint8_t kFunctionalType = 0;
constexpr uint8_t kSubTypeWithSixthCopy = 10;
constexpr int kSixthCopy = 6;
const std::set<uint8_t> kSubTypesNeedingName = {8, 13};
// In these languages the text takes the building's name before the level, and BuildFirst has to
// pass its arguments in the order of the pattern.
const std::set<uint8_t> kLanguagesWithNameFirst = {4, 5};
constexpr float kFlipSeconds = 0.15f;

const T_BuildInfo* Info(int id) {
    return StaticDB::Instance()->GetBuildInfo(static_cast<uint16_t>(id));
}

std::string NameOf(int id) {
    return Info(id) ? GetTextInfo(Info(id)->NameId) : "";
}

std::string Requires(const BuildingDepend& need) {
    return Format(GetTextInfo(kRequires), need.Level, NameOf(need.BuildId));
}

std::string BuildFirst(const BuildingDepend& need) {
    const std::string& pattern = GetTextInfo(kBuildFirst);
    const std::string name = NameOf(need.BuildId);
    return kLanguagesWithNameFirst.contains(g_Lang) ? Format(pattern, name, need.Level)
                                                    : Format(pattern, need.Level, name);
}

// Returns the first condition of level 1 for which the player has no building. A building without
// data for level 1 counts as having nothing missing.
std::optional<BuildingDepend> MissingRequirement(uint16_t id) {
    const T_BuildLvlInfo* first = StaticDB::Instance()->GetBuildLvlInfo(id, 1);
    if (!first) return {};
    for (const BuildingDepend& need : first->Upgrade_Condition) {
        if (GetMainPlayer()->GetBuildingNumByIdLvl(need.BuildId, need.Level) == 0) return need;
    }
    return {};
}

// With 3 built, a present maximum of 3 and a limit of 5, the answer is kMoreAfterUpgrade; with 5
// built and both numbers at 5 it is kAllBuilt; with 2 built of 3 there is no obstacle.
std::optional<std::string> CountObstacle(uint16_t id) {
    const Player& player = *GetMainPlayer();
    const int built = player.GetBuildingNumByID(id);
    if (built < player.GetBuildingMaxNumByID(id)) return {};
    return GetTextInfo(built < player.GetBuildingLimitNumByID(id) ? kMoreAfterUpgrade : kAllBuilt);
}

// Concerns kTerritoryBuilding alone: without a guild the text asks for one, and with a guild that
// cannot build it yet the text says that the territory is not earned.
std::optional<std::string> GuildObstacle(uint16_t id) {
    const Player& player = *GetMainPlayer();
    if (id != kTerritoryBuilding || (player.HasConsortia() && player.CanBuildTerritory())) return {};
    return GetTextInfo(player.HasConsortia() ? kTerritoryNotEarned : kNeedsGuild);
}

const char* CurrencyPicture(E_PayInfoType kind) {
    if (kind == E_PayInfoType::Money) return "ui/res/money.png";
    return kind == E_PayInfoType::Crystal ? "ui/res/crystal.png" : "ui/res/cash_cangray.png";
}

}  // namespace

// Looks up the conditions for that one copy; a count without an entry passes. Callers must go by
// the result and not by the tip: a refusal adds text just for the sixth copy of one subtype, and
// otherwise leaves the tip as it was.
bool ShopFrame::CheckBuildingNumLimit(unsigned short id, unsigned short count, std::string& tip) {
    const T_BuildInfo* info = Info(id);
    if (!info || !info->Condition.contains(count)) return true;
    for (const NumLimCondition& need : info->Condition.at(count)) {
        // Recorded before the test, so a condition that is met counts as related too; those after
        // the first unmet one are not reached in this call.
        m_relatedBuildings.insert(need.BuildId);
        if (GetMainPlayer()->GetBuildingNumByIdLvl(need.BuildId, need.Level) >= need.Count) continue;
        if (info->Type == kFunctionalType && info->SubType == kSubTypeWithSixthCopy && count == kSixthCopy) {
            tip += GetTextInfo(kSixthCopyLocked);
        }
        return false;
    }
    return true;
}

bool ShopFrame::_countsForBadge(uint16_t id) {
    const int built = GetMainPlayer()->GetBuildingNumByID(id);
    std::string tip;
    return built < GetMainPlayer()->GetBuildingMaxNumByID(id) && !MissingRequirement(id) &&
           CheckBuildingNumLimit(id, built + 1, tip);
}

// What a card says when its building cannot be placed.
std::optional<std::string> ShopFrame::_obstacleTo(uint16_t id) {
    // The order decides which obstacle the card names. An empty string is still an obstacle: the
    // card turns grey without a word.
    const Player& player = *GetMainPlayer();
    if (auto guild = GuildObstacle(id)) return guild;
    if (std::string tip; !CheckBuildingNumLimit(id, player.GetBuildingNumByID(id) + 1, tip)) return tip;
    // Has to come before CountObstacle, which with 0 built and 0 allowed would speak of more
    // copies after an upgrade, or of all being built, instead of naming the city centre's level.
    if (player.GetBuildingMaxNumByID(id) < 1) {
        const int level = player.GetLimitLvl(id);
        return level > 0 ? Requires({kCityCentre, level}) : "";
    }
    if (auto count = CountObstacle(id)) return count;
    if (const auto need = MissingRequirement(id)) return Requires(*need);
    return {};
}

// What a tap on such a card is answered with.
std::optional<std::string> ShopFrame::_refusalOf(uint16_t id) {
    // Runs through similar checks to _obstacleTo in an order of its own: the city centre's level
    // leads and the guild comes last.
    const Player& player = *GetMainPlayer();
    const Building* centre = player.GetCityCenter();
    const int level = player.GetLimitLvl(id);
    if (centre && centre->GetLvl() < level) return BuildFirst({kCityCentre, level});
    if (std::string tip; !CheckBuildingNumLimit(id, player.GetBuildingNumByID(id) + 1, tip)) return tip;
    if (auto count = CountObstacle(id)) return count;
    if (const auto need = MissingRequirement(id)) return BuildFirst(*need);
    return GuildObstacle(id);
}

void ShopFrame::_show_Building() {
    m_buildingsPending = true;
    LoadFrame();
}

void ShopFrame::LoadFrame() {
    // Without a pending list, a visible shop and an open tab, the flag stays as it is, so a list
    // asked for too early waits for a later call. Once the flag is cleared, a repeated call does
    // nothing.
    const T_ShopData* tab = m_buildingsPending && IsShow() ? _currentTab() : nullptr;
    if (!tab) return;
    m_buildingsPending = false;
    ui().FillList("SubCanvas.SubListBox", static_cast<int>(tab->buildings.size()), [&](Controls row, int index) {
        _fillBuilding(row.In("ItemCanvas_1"), tab->buildings[index], tab->goods[index].icon);
    });
}

// Sets the front up and the back away, so a card left turned over returns to its front. A building
// without data for level 1 shows neither face.
void ShopFrame::_fillBuilding(Controls card, uint16_t id, const std::string& icon) {
    const T_BuildLvlInfo* first = StaticDB::Instance()->GetBuildLvlInfo(id, 1);
    card.SetVisible("ItemCreateCanvas", first != nullptr);
    card.SetVisible("ItemInfoCanvas", false);
    if (!first) return;
    const Player& player = *GetMainPlayer();
    const PayInfo cost = player.GetPayInfoBuilding(id, 1);
    const int allowed = player.GetBuildingMaxNumByID(id);
    const std::optional<std::string> obstacle = _obstacleTo(id);

    const Controls face = card.In("ItemCreateCanvas");
    OverShade(face.OnClick("", this, &ShopFrame::_subListClick, id));
    if (D_Control* info = face.OnClick("InfoImage", this, &ShopFrame::_listInfoClick, id)) {
        info->SetEvtPriority(TouchPriority::kList);  // before the card that it lies on
    }
    face.SetVisible("InfoImage", true);
    face.SetText("NameLabel", NameOf(id));
    face.SetImage("ItemImage", icon);
    face.SetImage("ProduceCanvs.ProduceImage", CurrencyPicture(cost.kind));
    face.SetCount("ProduceCanvs.ProduceLabel", cost.price);
    // An obstacle outranks the price: red marks a building held up by its cost alone, so a grey
    // card keeps the usual colour even with a negative balance.
    face.SetColor("ProduceCanvs.ProduceLabel", !obstacle && cost.balance < 0 ? kTooDearColor : kPriceColor);
    face.SetText("TimeLabel", first->Upgrade_Time > 0 ? FormateTime(first->Upgrade_Time) : GetTextInfo(kNoTime));
    face.SetVisible("NumLabel", allowed > 0);
    face.SetText("NumLabel", Format("%d/%d", player.GetBuildingNumByID(id), allowed));
    face.SetVisible("TipLabel", false);
    face.SetVisible("TipLabel_1", obstacle.has_value());
    face.SetText("TipLabel_1", obstacle.value_or(""));
    face.SetImage("ImageBkg", kCardGround);
    for (const char* picture : {"ItemImage", "ImageBkg", "InfoImage"}) face.SetGray(picture, obstacle.has_value());

    const Controls back = card.In("ItemInfoCanvas");
    OverShade(back.OnClick("", this, &ShopFrame::_listInfoClick, id));
    back.SetImage("ImageBkg", kCardGround);
    back.SetGray("ImageBkg", obstacle.has_value());
}

// Answers both the info picture on the front and a tap on the back. The sender tells them apart:
// if it is the back, from and to change places. The back's texts are set here, when the card
// turns, and not in _fillBuilding.
void ShopFrame::_listInfoClick(D_Control* sender) {
    PlayClick();
    const auto* list = ui().Find<D_ListBox>("SubCanvas.SubListBox");
    const Controls card = Controls(list->Data(Controls::RowIndex(sender))).In("ItemCanvas_1");
    D_Control* from = card.Find("ItemCreateCanvas");
    D_Control* to = card.Find("ItemInfoCanvas");
    const T_BuildInfo* info = Info(sender->getTag());
    if (!from || !to || !info) return;
    card.SetTextId("ItemInfoCanvas.NameLabel", info->NameId);
    card.SetTextId("ItemInfoCanvas.ContentLabel", info->TextId);
    if (sender == to) std::swap(from, to);
    from->stopAllActions();
    // Half of the turn: the width shrinks to 0 in 0.15 seconds, then the end event swaps the faces
    // and widens the other one for as long, 0.3 seconds in all.
    from->runAction(
        sequence({scaleTo(kFlipSeconds, 0, 1), call([this, from, to] { _listItemRotationEndEvt(from, to); })}));
}

void ShopFrame::_listItemRotationEndEvt(D_Control* hidden, D_Control* shown) {
    // The face that goes away has ended at width 0. _fillBuilding makes the front visible without
    // touching its scale, so a front left like that would stay unseen.
    hidden->setScale(1);
    Controls(hidden).SetVisible("", false);
    Controls(shown).SetVisible("", true);
    shown->setScaleX(0);
    shown->runAction(scaleTo(kFlipSeconds, 1));
}

// A refusal leaves the shop open; otherwise it closes, even while the name is still awaited. The
// waiting call holds just the id and fetches the player when it runs, so it does not depend on the
// shop.
void ShopFrame::_buyBuilding(uint16_t id) {
    const T_BuildInfo* info = Info(id);
    if (!info) return;
    if (const auto refusal = _refusalOf(id)) return showTipInfo(*refusal);
    const bool needsName = info->Type == kFunctionalType && kSubTypesNeedingName.contains(info->SubType);
    if (!needsName || GetMainPlayer()->CheckName()) {
        GetMainPlayer()->CreateBuilding(id);
    } else {
        // The building waits for the name, then is offered for placing as if its card had been tapped again.
        CreateRoleFrame::Instance()->ThenDo([id] { GetMainPlayer()->CreateBuilding(id); });
    }
    Close();
}
