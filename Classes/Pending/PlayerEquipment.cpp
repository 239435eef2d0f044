/*
 * Receives the equipment and jewelry replies, covering sale, forging, equipping and status, and
 * discards them. ClearEquipmentInfo removes nothing and SetJewelryGridNum keeps no count, so the
 * group can be called in any order with the same outcome.
 */
#include "Model/Player.h"

void Player::SetJewelryGridNum(int) {}
void Player::ClearEquipmentInfo() {}
void Player::Server_RespJewelrySell(const MSG_RESP_JEWELRY_SELL&) {}
void Player::Server_RespAddJewelryGird(const MSG_RESP_ADD_JEWELRY_GIRD&) {}
void Player::Server_RespExchangeEquipmentClip(const MSG_RESP_EXCHANGEE_EQUIP&) {}
void Player::Server_RespBattleHeroEquip(const MSG_RESP_BATTLE_HERO_EQUIP&) {}
void Player::Server_RespJewelryInfo(const MSG_RESP_JEWELRY_INFO&) {}
void Player::Server_RespUpdateForgedStatus(const MSG_UPDATE_FORGED_STATUS&) {}
void Player::Server_RespUpdateJewelryInfo(const MSG_UPDATE_JEWELRY_INFO&) {}
void Player::Server_RespJewelryOperate(const MSG_REP_JEWELRY_OPERATE&) {}
void Player::Server_RespJewelryStatus(const MSG_RESP_JEWELRY_STATUS&) {}
void Player::Server_RespJewelryForgeItems(const MSG_RESP_JEWELRY_IDS&) {}
void Player::Server_RespUpdateJewelry(const MSG_RESP_UPDATE_JEWELRY&) {}
void Player::Server_RespOneKeyForged(const MSG_RESP_ONEKEY_FORGED&) {}
// Equip, unequip, change and all-unequip each have their own message type, so a reply is told
// apart by its type and not by a flag inside one shared message.
void Player::Server_RespJewelryEquip(const MSG_RESP_JEWELRY_EQUIP&) {}
void Player::Server_RespJewelryUnequip(const MSG_RESP_JEWELRY_UNEQUIP&) {}
void Player::Server_RespJewelryChange(const MSG_RESP_JEWELRY_CHANGE&) {}
void Player::Server_RespJewelryAllUnequip(const MSG_RESP_JEWELRY_ALL_UNEQUIP&) {}
void Player::Server_RespJewelryStrengh(const MSG_RESP_JEWELRY_STRENGH&) {}
void Player::Server_RespHeroEquip(const MSG_RESP_HERO_EQUIP&) {}
// No request leaves this call, so it does not prompt a Server_RespJewelryInfo.
void Player::GetJewelryInfo() {}
