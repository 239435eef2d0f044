/*
 * Sends building orders and city layouts, and applies the answers to whichever model they concern.
 * Most answers update the main player; those carrying a user id go to the visited player when the
 * id is not the own one, and deletions also reach the layout editor. A layout is first gathered
 * from the editor's buildings, then checked for completeness, and only then split into numbered
 * messages. The editor is marked as waiting once they have been sent.
 */
#include "Net/NetCenter/Building.h"

#include "App/UserLocalData.h"
#include "Model/ChoosePlayer.h"
#include "Model/EditPlayer.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Net/HandlerTable.h"
#include "Net/Messages/Building.h"
#include "Net/NetCenter/Request.h"
#include "UI/City/BuildingSetTextFrame.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kTextRefused = 799;

// The casts are needed because braces reject narrowing from int. Ids must fit 16 bits and
// coordinates 8 bits, so 0 to 255: a coordinate of 300 would go out as 44.
BuildingPosEntry entryAt(int buildingId, int x, int y) {
    return {static_cast<uint16_t>(buildingId), static_cast<uint8_t>(x), static_cast<uint8_t>(y)};
}

void sendPositions(std::span<const BuildingPosEntry> entries) {
    // Taken from the message's array, so the split follows a change of its size. The field has to
    // stay a built-in array, since std::extent gives 0 for other types and the division below
    // would break.
    constexpr size_t kPerMessage = std::extent_v<decltype(MSG_REQUEST_CHANGEBUILDINGPOS::entries)>;
    // Rounds up so that a partly filled last message counts. If 20 entries fit, 45 give (45 + 19)
    // / 20 = 3 parts holding 20, 20 and 5. The 8-bit type limits a layout to 255 parts.
    const auto partCount = static_cast<uint8_t>((entries.size() + kPerMessage - 1) / kPerMessage);
    // Parts are numbered from 1 to partCount. An empty list sends nothing.
    for (uint8_t part = 1; !entries.empty(); ++part) {
        MSG_REQUEST_CHANGEBUILDINGPOS request{.userId = OwnUserId(), .part = part, .partCount = partCount};
        request.count = FillEntries(request.entries, entries);
        // Drops what was just packed. The loop ends only because FillEntries takes at least one
        // entry per pass.
        entries = entries.subspan(request.count);
        SendRequest(request);
    }
}

}  // namespace

// Creating and upgrading share one message type. kNewBuilding in buildingId marks a building that
// has no id yet.
void RequestCreateBuilding(int baseId, uint16_t x, uint16_t y, int useGems) {
    SendRequest(
        MSG_REQUEST_CREATEBUILDING{.baseId = baseId, .buildingId = kNewBuilding, .x = x, .y = y, .useGems = useGems});
}

// Sends the existing id in the creation message and leaves baseId and the position at their
// defaults.
void RequestUpgradeBuilding(int buildingId, int useGems) {
    SendRequest(MSG_REQUEST_CREATEBUILDING{.buildingId = buildingId, .useGems = useGems});
}

void RequestCancelBuild(int buildingId) {
    SendRequest(MSG_REQUEST_CANCELBUILD{.buildingId = buildingId});
}

void RequestSpeedBuild(int buildingId) {
    SendRequest(MSG_REQUEST_SPEEDBUILD{.buildingId = buildingId});
}

void RequestMoveBuild(int buildingId, uint16_t x, uint16_t y) {
    SendRequest(MSG_REQUEST_MOVEBUILD{.buildingId = buildingId, .x = x, .y = y});
}

void RequestGainresBuilding(int buildingId) {
    SendRequest(MSG_REQUEST_GAINRESBUILDING{.buildingId = buildingId});
}

void RequestChangeBuilding(int buildingId, int newBaseId) {
    SendRequest(MSG_REQUEST_CHANGEBUILDING{.buildingId = buildingId, .newBaseId = newBaseId});
}

void RequestFillStorageCredit(int kind, int amount) {
    SendRequest(MSG_REQUEST_FILLSTORAGECREDIT{.kind = kind, .amount = amount});
}

void RequestDelBuilding(int buildingId, int useGems) {
    SendRequest(MSG_REQUEST_DELBUILDING{.buildingId = buildingId, .useGems = useGems});
}

void RequestAddBuildingQueue() {
    SendRequest(MSG_REQUEST_ADDBUILDINGQUEUE{});
}

void RequestBuildingShoping(int kind, int goodsId) {
    SendRequest(MSG_REQUEST_BUILDINGSHOPING{.kind = kind, .goodsId = goodsId});
}

void RequestUpgradeWall(const MSG_REQUEST_UPGRADEWALL& request) {
    SendRequest(request);
}

// The id is cut to 16 bits, so it must not exceed 65535. The count comes from FillEntries, which
// keeps it in step with the slots actually filled.
void RequestBuildingBindHero(uint32_t buildingId, std::span<const uint32_t> heroIds) {
    MSG_REQUEST_BUILDINGBINDHERO request{.buildingId = static_cast<uint16_t>(buildingId)};
    request.count = FillEntries(request.heroIds, heroIds);
    SendRequest(request);
}

void RequestChangeBuildingPos() {
    EditPlayer* editor = GetEditPlayer();
    std::vector<BuildingPosEntry> entries;
    for (const Building* building : editor->GetEditBuildings()) {
        if (building->IsMovable())
            entries.push_back(entryAt(building->GetID(), building->GetPosX(), building->GetPosY()));
    }
    // A layout goes out whole or not at all. With 39 buildings collected out of 40 editable ones,
    // the function returns before sending, and the editor is not left waiting for an answer.
    if (std::ssize(entries) != editor->GetEditableCount()) return;
    sendPositions(entries);
    editor->SetAwaitingAnswer(true);
}

void RequestChangeBuildingPos2(int layoutIndex) {
    const BuildingLayout* layout = UserLocalData::Instance()->GetLayout(E_UserLocalDataType::HomeLayout, layoutIndex);
    if (!layout) return;
    EditPlayer* editor = GetEditPlayer();
    std::vector<BuildingPosEntry> entries;
    for (const Building* building : editor->GetEditBuildings()) {
        const auto stored = layout->find(building->GetID());
        // The test for end() must come before the baseId comparison, which reads the found entry.
        // A building whose base id differs from the stored one is skipped, and a single skip makes
        // the count below fall short, so an outdated layout is not sent in part.
        if (!building->IsMovable() || stored == layout->end() || stored->second.baseId != building->GetBaseID())
            continue;
        // The id comes from the editor's building but the position from the stored layout. Stored
        // entries without a building in the editor are ignored.
        entries.push_back(entryAt(building->GetID(), stored->second.x, stored->second.y));
    }
    if (std::ssize(entries) != editor->GetEditableCount()) return;
    sendPositions(entries);
    editor->SetAwaitingAnswer(true);
}

void RequestChangeBuildingStr(uint16_t buildingId, std::string_view text) {
    SendRequest(MSG_REQUEST_CHANGEBUILDINGSTR{.buildingId = buildingId, .text = text});
}

// ---- Answers

namespace {

void RespCreateBuilding(const MSG_RESP_CREATEBUILD& msg) {
    GetMainPlayer()->Server_RespCreateBuilding(msg);
}

// The user id decides the model: the own city or the visited one. Without this split, data from a
// visit would overwrite the own buildings.
void RespBuildingInfo(const MSG_RESP_BUILDINFO& msg) {
    if (msg.userId == OwnUserId()) {
        GetMainPlayer()->Server_RespBuildingInfo(msg);
    } else {
        GetChoosePlayer()->Server_RespBuildingInfo(msg);
    }
}

void RespBuildCompleted(const MSG_RESP_BUILDCOMPLETE& msg) {
    GetMainPlayer()->Server_RespBuildCompleted(msg);
}

void RespCancelBuild(const MSG_RESP_CANCELBUILD& msg) {
    if (msg.result == MSG_RESP_CANCELBUILD::kCancelled) GetMainPlayer()->RespCancelBuild(msg.buildingId);
}

// An id the main player does not know is ignored.
void RespBuildMove(const MSG_RESP_BUILDMOVE& msg) {
    if (Building* building = GetMainPlayer()->GetBuilding(msg.buildingId)) building->SetPos(msg.x, msg.y);
}

void RespGainresBuilding(const MSG_RESP_GAINRESBUILDING& msg) {
    GetMainPlayer()->Server_RespGainresBuilding(msg);
}

void RespChangeBuilding(const MSG_RESP_CHANGEBUILDING& msg) {
    GetMainPlayer()->Server_RespChangeBuilding(msg);
}

void RespFillStorageCredit(const MSG_RESP_FILLSTORAGECREDIT& msg) {
    GetMainPlayer()->SetShopStauts(msg.shopStatus);
}

// Both models are told of a deletion, the editor first; the completion handler below keeps the
// same order.
void RespDelBuilding(const MSG_RESP_DELETEBUILDING& msg) {
    GetEditPlayer()->Server_RespDelBuilding(msg);
    GetMainPlayer()->Server_RespDelBuilding(msg);
}

void RespDelBuildingCompleted(const MSG_RESP_DELBUILDCOMPLETE& msg) {
    GetEditPlayer()->Server_RespDelBuildingCompleted(msg);
    GetMainPlayer()->Server_RespDelBuildingCompleted(msg);
}

void RespAddBuildingQueue(const MSG_RESP_ADDBUILDINGQUEUE& msg) {
    GetMainPlayer()->Server_RespAddBuildingQueue(msg);
}

void RespRepairBuildComplete(const MSG_RESP_REPAIRBUILDCOMPLETE& msg) {
    GetMainPlayer()->Server_RespRepairBuildComplete(msg);
}

void RespBuildingShoping(const MSG_RESP_BUILDINGSHOPING& msg) {
    GetMainPlayer()->Server_RespBuildingShoping(msg);
}

void RespUpgradeWall(const MSG_RESP_UPGRADEWALL& msg) {
    GetMainPlayer()->Server_RespUpgradeWall(msg);
}

void RespBuildingBindHero(const MSG_RESP_BUILDINGBINDHERO& msg) {
    if (msg.userId == OwnUserId()) {
        GetMainPlayer()->Server_RespBuildingBindHero(msg);
    } else {
        GetChoosePlayer()->Server_RespBuildingBindHero(msg);
    }
}

void RespChangeBuildingPos(const MSG_RESP_CHANGEBUILDINGPOS& msg) {
    GetEditPlayer()->Server_RespChangeBuildingPos(msg);
}

// A refusal returns early, so the text frame stays open and the model keeps its old text. Only a
// saved text reaches the player and closes the frame.
void RespChangeBuildingStr(const MSG_RESP_BUILDING_SET_STR& msg) {
    if (msg.result != MSG_RESP_BUILDING_SET_STR::kSaved) {
        Toast(kTextRefused);
        return;
    }
    GetMainPlayer()->Server_RespBuildingChangeText(msg);
    BuildingSetTextFrame::Instance()->Close(true);
}

// Picks the owner as RespBuildingInfo does, but through the common base class, so that one call
// serves both.
void RespBuildingStr(const MSG_RESP_DECORATIONS& msg) {
    PlayerBase* owner = GetChoosePlayer();
    if (msg.userId == OwnUserId()) owner = GetMainPlayer();
    owner->Server_RespBuildingText(msg);
}

constexpr MsgHandlerEntry kRows[] = {
    Row<RespCreateBuilding>(),       Row<RespBuildingInfo>(),      Row<RespBuildCompleted>(),
    Row<RespCancelBuild>(),          Row<RespBuildMove>(),         Row<RespGainresBuilding>(),
    Row<RespChangeBuilding>(),       Row<RespFillStorageCredit>(), Row<RespDelBuilding>(),
    Row<RespDelBuildingCompleted>(), Row<RespAddBuildingQueue>(),  Row<RespRepairBuildComplete>(),
    Row<RespBuildingShoping>(),      Row<RespUpgradeWall>(),       Row<RespBuildingBindHero>(),
    Row<RespChangeBuildingPos>(),    Row<RespChangeBuildingStr>(), Row<RespBuildingStr>(),
};

}  // namespace

const HandlerRows kBuildingAnswers = kRows;
