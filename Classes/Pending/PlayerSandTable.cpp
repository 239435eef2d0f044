/*
 * Drops the sand table replies for player, battle and boss data.
 */
#include "Model/Player.h"

void Player::Server_RespSandTablePlayer(const MSG_RESP_SANDTABLEPLAYER&) {}
void Player::Server_RespSandTableBattle(const MSG_RESP_SAND_TABLE_BATTLE&) {}
// PuzzlePlayer has a handler for this same message type; both leave it unread, so the reply
// changes neither object.
void Player::Server_RespSandTableBattleResult(const MSG_RESP_SAND_TABLE_BATTLE_RESULT&) {}
void Player::Server_RespSandTableBattleSnatch(const MSG_RESP_SANDTABLEBATTLESNATCH&) {}
void Player::Server_RespSandTableBoss(const MSG_RESP_SAND_TABLE_BOSS&) {}
void Player::GoToPuzzle() {}
