/*
 * Drops the replies about magic upgrades, purchases and sales, and ignores elapsed time.
 */
#include "Model/Player.h"

void Player::Server_RespUpgradeMagic(const MSG_RESP_UPGRADEMAGIC&) {}
void Player::Server_RespUpgradeMagicCompleted(const MSG_RESP_UPGRADEMAGICCOMPLETE&) {}
void Player::Server_RespMagicInfo(const MSG_RESP_MAGICINFO&) {}
void Player::Server_RespBuyMagicProps(const MSG_RESP_BUYMAGICPROPS&) {}
void Player::Server_RespSoldMagicProps(const MSG_RESP_SOLDMAGICPROPS&) {}
void Player::_prosHouseUpdate(float seconds) {}
// Stays 0 even after Server_RespBuyMagicProps, because that handler records no purchase.
int Player::GetMagicKindsHeld() const {
    return {};
}
