/*
 * Sends the player's posy orders to the server and applies the answers to the hero and to the
 * frames that show it. The DoRequest methods leave the hero as it is; its level and slots move
 * when the matching Server_Resp handler runs. Only the level order is checked beforehand, while
 * the others pass their arguments straight on and leave a refusal to the answer.
 */
#include "App/AudioManager.h"
#include "Data/Records/Equipment.h"
#include "Data/StaticDB.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/NetCenter/Hero.h"
#include "UI/Hero/ComposeHeroPosyFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kLacksMaterials{34330};
constexpr TextId kBoardUpgraded{34331};
constexpr TextId kComposed{34337};
constexpr TextId kNoRoomToMelt{34409};
constexpr TextId kComposeFailed{44376};
constexpr TextId kInlayFailed{44378};
constexpr SoundId kSoundMelted = 8;


}  // namespace

// Prices the order by the record of the next level, so a hero at level 4 is checked against record
// 5. An unknown hero or a missing record ends it without a toast, and the crystal is compared but
// not deducted here.
void Player::DoRequestUpgradePosy(int heroId) {
    const Hero* hero = GetHeroById(heroId);
    const T_InscriptionLvlInfo* next =
        hero ? StaticDB::Instance()->GetInscriptionLvlInfo(hero->GetPosyLevel() + 1) : nullptr;
    if (!next) return;
    if (GetCrystal() < next->Crystal) return Toast(kLacksMaterials);
    RequestUpgradePosy(heroId, false);
}

void Player::DoRequestInlayHeroPosy(int mode, int heroId, int posyId, int slot) {
    RequestInlayHeroPosy(mode, heroId, posyId, slot);
}

void Player::DoRequestComposeHeroPosy(int posyId) {
    RequestComposeHeroPosy(posyId);
}

void Player::DoRequestMeltingHeroPosy(int firstPosyId, int secondPosyId) {
    RequestMeltingHeroPosy(firstPosyId, secondPosyId);
}

void Player::Server_RespUpgradePosy(const MSG_RESP_UPGRADEPOSYLEVEL& msg) {
    Hero* hero = GetHeroById(msg.heroId);
    if (!hero) return;
    // SetPosyInfo takes level and posys together, so the present posys are handed back to keep
    // them.
    hero->SetPosyInfo(msg.level, hero->GetPosys());
    _refreshHeroFrame();
    Toast(kBoardUpgraded);
}

void Player::Server_RespInlayHeroPosy(const MSG_RESP_INLAYHEROPOSY& msg) {
    Hero* hero = GetHeroById(msg.heroId);
    if (!hero) return;
    if (msg.error == MSG_RESP_INLAYHEROPOSY::kRefused) return Toast(kInlayFailed);
    // The message counts slots from 1 and the hero from 0, so slot 3 becomes index 2.
    const int slot = _sum(msg.slot, -1);
    if (msg.mode == MSG_RESP_INLAYHEROPOSY::Mode::kInlay || msg.mode == MSG_RESP_INLAYHEROPOSY::Mode::kReplace) hero->InlayPosyId(slot, msg.posyId);
    if (msg.mode == MSG_RESP_INLAYHEROPOSY::Mode::kTakeOut) hero->UnInlayPosyId(slot);
    HeroFrame::Instance()->RespInlayHeroPosy(msg);
}

void Player::Server_RespComposeHeroPosy(const MSG_RESP_COMPOSEHEROPOSY& msg) {
    if (msg.result != MSG_RESP_COMPOSEHEROPOSY::kComposed) return Toast(kComposeFailed);
    Toast(kComposed);
    ComposeHeroPosyFrame::Instance()->Refresh();
}

void Player::Server_RespMeltingHeroPosy(const MSG_RESP_SMELTHEROPOSY& msg) {
    if (msg.result == MSG_RESP_SMELTHEROPOSY::kNoRoom) Toast(kNoRoomToMelt);
    if (msg.result != MSG_RESP_SMELTHEROPOSY::kMelted) return;
    AudioManager::Instance()->PlayEffect(kSoundMelted);
    ComposeHeroPosyFrame::Instance()->ShowMeltingResult({msg.itemId});
}
