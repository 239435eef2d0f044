/*
 * Builds the jewel and forge requests for SendRequest and hands the server's answers to the main
 * player. Requests return nothing, so a caller sees the outcome only once an answer has come in
 * and the player object has been updated. The answer functions are private to this file and are
 * reached through the kRows table, which is published as kEquipmentAnswers. No state is kept here;
 * what changes lives in the player.
 */
#include "Net/NetCenter/Equipment.h"

#include "Model/Player.h"
#include "Net/HandlerTable.h"
#include "Net/Messages/Equipment.h"
#include "Net/NetCenter/Request.h"

void RequestJewelrySell(int jewelId, int count) {
    SendRequest(MSG_REQUEST_JEWELRYSELL{.jewelId = jewelId, .count = count});
}

void RequestAddJewelryGird() {
    SendRequest(MSG_REQUEST_ADDJEWELRYGIRD{});
}

void RequestExchangeEquipmentClip(int jewelId) {
    SendRequest(MSG_REQUEST_EXCHANGEEQUIPMENTCLIP{.jewelId = jewelId});
}

// Clears the player's equipment before asking, so the wipe cannot hit data that an answer has just
// filled in. Between this call and the answers the player's equipment is empty, and code that
// reads it in that time must cope with that.
void RequestEquipmentInfo() {
    GetMainPlayer()->ClearEquipmentInfo();
    SendRequest(MSG_REQUEST_EQUIPMENTINFO{});
}

void RequestEquipmentForged(int workerId) {
    SendRequest(MSG_REQUEST_EQUIPMENTFORGED{.workerId = workerId});
}

void RequestOneKeyForged(uint8_t option) {
    SendRequest(MSG_REQUEST_ONEKEYFORGED{.option = option});
}

void RequestOneKeyGet() {
    SendRequest(MSG_REQUEST_ONEKEYGET{});
}

void RequestOneKeySale(uint8_t option) {
    SendRequest(MSG_REQUEST_ONEKEYSALE{.option = option});
}

void RequestEquipmentOperate(int mode, int place) {
    SendRequest(MSG_REQUEST_EQUIPMENTOPERATE{.mode = mode, .place = place});
}

// The message declares jewelId before heroId, the reverse of the parameters. Both are int, so
// positional values in parameter order would compile and swap the two: hero 3 with jewel 70 would
// go out as jewel 3 for hero 70. Keep the field names in the initializer.
void RequestJewelryEqui(int heroId, int jewelId) {
    SendRequest(MSG_REQUEST_JEWELRYEQUI{.jewelId = jewelId, .heroId = heroId});
}

void RequestJewelryUnequip(int heroId, int jewelId) {
    SendRequest(MSG_REQUEST_JEWELRYUNEQUIP{.jewelId = jewelId, .heroId = heroId});
}

void RequestJewelryChange(int heroId, int jewelId) {
    SendRequest(MSG_REQUEST_JEWELRYCHANGE{.jewelId = jewelId, .heroId = heroId});
}

void RequestJewelryAllUnequip(int heroId) {
    SendRequest(MSG_REQUEST_JEWELRYALLUNEQUIP{.heroId = heroId});
}

// This message has heroId first, unlike the equip, unequip and change messages, so an initializer
// copied from those needs its fields reordered to compile.
void RequestJewelryStrengh(int heroId, int jewelId) {
    SendRequest(MSG_REQUEST_JEWELRYSTRENGH{.heroId = heroId, .jewelId = jewelId});
}

void RequestHeroEquip() {
    SendRequest(MSG_REQUEST_HEROEQUIP{});
}

// ---- Answers

namespace {

void RespJewelrySell(const MSG_RESP_JEWELRY_SELL& msg) {
    GetMainPlayer()->Server_RespJewelrySell(msg);
}

void RespAddJewelryGird(const MSG_RESP_ADD_JEWELRY_GIRD& msg) {
    GetMainPlayer()->Server_RespAddJewelryGird(msg);
}

// Only an answer with the result kExchanged reaches the player. With any other result the message
// is dropped here and the player's data stays as it was.
void RespExchangeEquipmentClip(const MSG_RESP_EXCHANGEE_EQUIP& msg) {
    if (msg.result == MSG_RESP_EXCHANGEE_EQUIP::kExchanged) GetMainPlayer()->Server_RespExchangeEquipmentClip(msg);
}

void RespBattleHeroEquip(const MSG_RESP_BATTLE_HERO_EQUIP& msg) {
    GetMainPlayer()->Server_RespBattleHeroEquip(msg);
}

void RespEquipmentInfo(const MSG_RESP_JEWELRY_INFO& msg) {
    GetMainPlayer()->Server_RespJewelryInfo(msg);
}

void RespUpdateForgedStatus(const MSG_UPDATE_FORGED_STATUS& msg) {
    GetMainPlayer()->Server_RespUpdateForgedStatus(msg);
}

void RespUpdateEquipmentInfo(const MSG_UPDATE_JEWELRY_INFO& msg) {
    GetMainPlayer()->Server_RespUpdateJewelryInfo(msg);
}

void RespEquipmentOperate(const MSG_REP_JEWELRY_OPERATE& msg) {
    GetMainPlayer()->Server_RespJewelryOperate(msg);
}

void RespForgeWorkerStatus(const MSG_RESP_JEWELRY_STATUS& msg) {
    GetMainPlayer()->Server_RespJewelryStatus(msg);
}

void RespEquipmentForgeItems(const MSG_RESP_JEWELRY_IDS& msg) {
    GetMainPlayer()->Server_RespJewelryForgeItems(msg);
}

void RespUpdateJewelry(const MSG_RESP_UPDATE_JEWELRY& msg) {
    GetMainPlayer()->Server_RespUpdateJewelry(msg);
}

void RespOneKeyForged(const MSG_RESP_ONEKEY_FORGED& msg) {
    GetMainPlayer()->Server_RespOneKeyForged(msg);
}

void RespJewelryEquip(const MSG_RESP_JEWELRY_EQUIP& msg) {
    GetMainPlayer()->Server_RespJewelryEquip(msg);
}

void RespJewelryUnequip(const MSG_RESP_JEWELRY_UNEQUIP& msg) {
    GetMainPlayer()->Server_RespJewelryUnequip(msg);
}

void RespJewelryChange(const MSG_RESP_JEWELRY_CHANGE& msg) {
    GetMainPlayer()->Server_RespJewelryChange(msg);
}

void RespJewelryAllUnequip(const MSG_RESP_JEWELRY_ALL_UNEQUIP& msg) {
    GetMainPlayer()->Server_RespJewelryAllUnequip(msg);
}

void RespJewelryStrengh(const MSG_RESP_JEWELRY_STRENGH& msg) {
    GetMainPlayer()->Server_RespJewelryStrengh(msg);
}

void RespHeroEquip(const MSG_RESP_HERO_EQUIP& msg) {
    GetMainPlayer()->Server_RespHeroEquip(msg);
}

// Each row ties a handler to the message type it takes as its parameter. A new answer function
// needs a row here, since nothing else in the file refers to it.
constexpr MsgHandlerEntry kRows[] = {
    Row<RespJewelrySell>(),         Row<RespAddJewelryGird>(),   Row<RespExchangeEquipmentClip>(),
    Row<RespBattleHeroEquip>(),     Row<RespEquipmentInfo>(),    Row<RespUpdateForgedStatus>(),
    Row<RespUpdateEquipmentInfo>(), Row<RespEquipmentOperate>(), Row<RespForgeWorkerStatus>(),
    Row<RespEquipmentForgeItems>(), Row<RespUpdateJewelry>(),    Row<RespOneKeyForged>(),
    Row<RespJewelryEquip>(),        Row<RespJewelryUnequip>(),   Row<RespJewelryChange>(),
    Row<RespJewelryAllUnequip>(),   Row<RespJewelryStrengh>(),   Row<RespHeroEquip>(),
};

}  // namespace

// Stands outside the unnamed namespace so that other files can use it. A const at namespace scope
// stays local to its file unless an earlier declaration makes it extern.
const HandlerRows kEquipmentAnswers = kRows;
