// The layout editor's copy of the own city, made from the same messages that a visit to it would bring.
#include "App/GameLogic.h"
#include "Battle/Presentation/GameAIManager.h"
#include "Model/EditPlayer.h"
#include "Model/Player.h"
#include "Net/Messages/Building.h"
#include "Net/Messages/Role.h"
#include "Scene/Scenes/SelfScene.h"

namespace {

// Also the array bound for the copy below, which checks nothing itself, so it must not exceed the
// room in MSG_RESP_BUILDINFO::buildings.
constexpr int kBuildingsPerMessage = 60;
constexpr int kSignsPerMessage = 17;

// Starts from a zeroed message, so a field that no caller sets goes out as 0. The length is cut to
// 16 bits and has to fit them.
template <class Message>
Message Local(int64_t userId, int count, size_t length) {
    Message msg{};
    msg.head.length = static_cast<uint16_t>(length);
    msg.head.id = Message::kId;
    msg.userId = userId;
    msg.count = static_cast<int16_t>(count);
    return msg;
}

}  // namespace

// Splits the city into messages of at most 60 buildings: 130 buildings give messages of 60, 60 and
// 10. A city without buildings still gives one message with a count of 0, so the editor is always
// sent a message marked as last.
std::vector<MSG_RESP_BUILDINFO> MakeLocalBuildingMessages(const PlayerBase& owner) {
    std::vector<MSG_RESP_BUILDINFO> messages;
    std::vector<BuildingEntry> entries;
    for (const auto& [id, building] : owner.GetBuildingList()) {
        // Levels are sent counted from 0, so a building of level 5 goes out with levelIndex 4.
        entries.push_back({.jobSeconds = static_cast<int32_t>(building->GetSpareTime()),
                           .stored = building->GetStored(),
                           .x = building->GetPosX(),
                           .y = building->GetPosY(),
                           .buildingId = static_cast<uint16_t>(building->GetID()),
                           .baseId = static_cast<uint8_t>(building->GetBaseID()),
                           .levelIndex = static_cast<int8_t>(building->GetLvl() - 1)});
    }
    // The test for an empty message list lets the first pass run even without entries. That pass
    // is what makes messages.back() valid after the loop.
    for (size_t first = 0; first < entries.size() || messages.empty(); first += kBuildingsPerMessage) {
        const int count = static_cast<int>(std::min<size_t>(kBuildingsPerMessage, entries.size() - first));
        // The length stated is that of a full message of 60 entries, also when fewer are filled
        // in; the count tells how many of them matter.
        auto msg = Local<MSG_RESP_BUILDINFO>(owner.GetUserId(), count,
                                             offsetof(MSG_RESP_BUILDINFO, buildings) + kBuildingsPerMessage * sizeof(BuildingEntry));
        std::copy_n(entries.begin() + static_cast<ptrdiff_t>(first), count, msg.buildings);
        messages.push_back(msg);
        if (entries.empty()) break;
    }
    messages.back().isLast = 1;
    return messages;
}

// Buildings without text are passed over, so a city without signs gives no message at all, unlike
// the building list. 20 signs give messages of 17 and 3.
std::vector<MSG_RESP_DECORATIONS> MakeLocalSignMessages(const PlayerBase& owner) {
    std::vector<MSG_RESP_DECORATIONS> messages;
    for (const auto& [id, building] : owner.GetBuildingList()) {
        const std::string& text = owner.GetBuildingText(id);
        if (text.empty()) continue;
        if (messages.empty() || messages.back().count == kSignsPerMessage)
            messages.push_back(Local<MSG_RESP_DECORATIONS>(owner.GetUserId(), 0, sizeof(MSG_RESP_DECORATIONS)));
        // Taken after the push_back above, which may move the vector's elements and would leave an
        // earlier reference dangling.
        MSG_RESP_DECORATIONS& msg = messages.back();
        msg.reserved4[0] = 1;
        // The old count is the index of the free place and the increment then counts it, so a full
        // message has to be replaced before this line.
        msg.signs[msg.count++] = {.buildingId = static_cast<uint16_t>(id), .text = text};
    }
    return messages;
}

// Fields not set here stay 0 from the initialisation. The level is turned from counting from 1 to
// counting from 0, as for the buildings.
MSG_DBSERVER_ROLEINFO MakeLocalRoleInfo(const PlayerBase& owner) {
    MSG_DBSERVER_ROLEINFO role{};
    role.head.length = 560;
    role.head.id = MSG_DBSERVER_ROLEINFO::kId;
    role.userId = owner.GetUserId();
    role.name = owner.GetName();
    role.credit = owner.GetCredit();
    role.money = owner.GetMoney();
    role.honor = owner.GetHonorPoint();
    role.crystal = owner.GetCrystal();
    role.exp = owner.GetExp();
    role.muteTime = owner.GetMutetime();
    role.logoutTime = owner.GetLogoutTime();
    role.levelIndex = static_cast<uint8_t>(owner.GetLevel() - 1);
    role.battlePower = owner.GetBattlePower();
    role.buildQueueMax = owner.GetBuildingQueueMax();
    role.plunderScale = 0;
    return role;
}

// Empties the editor, then plays the city into it as messages: buildings first, then the signs
// that refer to them by id. The role info comes last because handling it switches the game into
// the layout editor, when the copy must already be complete.
void Player::CreateEditMap() {
    EditPlayer* editor = GetEditPlayer();
    editor->ResetAll();
    HomeScene()->NodeMoveEnd(false);

    const std::vector<MSG_RESP_BUILDINFO> buildings = MakeLocalBuildingMessages(*this);
    const std::vector<MSG_RESP_DECORATIONS> signs = MakeLocalSignMessages(*this);
    // Counted on the player's own buildings, adding 1 for each movable one, and not on the
    // editor's copies.
    int editable = 0;
    for (const auto& [id, building] : GetBuildingList()) editable += building->IsMovable();

    editor->ClearEditBuildingData();
    for (const MSG_RESP_BUILDINFO& msg : buildings) editor->Server_RespBuildingInfo(msg);
    for (const MSG_RESP_DECORATIONS& msg : signs) editor->Server_RespBuildingText(msg);
    editor->SetEditableCount(editable);

    EditMapRespRoleInfo(MakeLocalRoleInfo(*this));
}

// Ends the set-up: the editor takes over the player's identity, saves its layout under the current
// index, and only then does the game enter the editing state with the editor as the current home.
// A message about another user changes nothing.
void Player::EditMapRespRoleInfo(const MSG_DBSERVER_ROLEINFO& msg) {
    if (msg.userId != GetUserId()) return;
    EditPlayer* editor = GetEditPlayer();
    editor->TakeIdentity(msg);
    editor->SaveHomeLayout(editor->GetHomeLayoutIndex());
    GameLogic::Instance()->SetGameState(E_Game_State::EditLayout);
    GameAIManager::Instance()->setCurrHome(editor);
}
