// The shrine's table of lines of heroes and what offering heroes at it does to the roster.
#include "Model/Player.h"
#include "Model/Player/HeroPosts.h"
#include "Net/Messages/Hero.h"
#include "Net/NetCenter/Hero.h"
#include "UI/Hero/HeroShrineFrame.h"

namespace {

constexpr int kNotAsked = -1;

}  // namespace

void Player::GetHeroShrineInfo() {
    if (m_heroPosts->shrinePagesTaken != kNotAsked) return;
    RequestHeroShrine();
    m_heroPosts->shrineUses.clear();
    m_heroPosts->shrinePagesTaken = 0;
}

// Pages arrive in turn; one that repeats the last page taken is dropped.
void Player::Server_RespHeroShrine(const MSG_RESP_HERO_SHRINE& msg) {
    if (msg.page == m_heroPosts->shrinePagesTaken) return;
    for (const ShrineEntry& entry : Received(msg, msg.entries, msg.count)) m_heroPosts->shrineUses[entry.heroKey] = entry.uses;
    ++m_heroPosts->shrinePagesTaken;
}

// The offered heroes leave the roster and every line-up, as any consumed hero does.
void Player::Server_RespHeroActive(const MSG_RESP_HERO_ACTIVE& msg) {
    m_heroPosts->shrineUses[msg.heroKey] = msg.uses;
    for (const int heroId : Received(msg, msg.heroIds, msg.count)) _consumeHero(heroId);
    HeroShrineFrame::Instance()->UpdateHeros();
}

void Player::Server_RespUpdateHeroShrine(const MSG_UPDATE_HERO_SHRINE& msg) {
    SetHeroShrineLevel(msg.level);
    SetHeroShrinePower(msg.power);
    HeroShrineFrame::Instance()->UpdateShrine();
}

int Player::GetHeroAdditionTimes(int heroKey) const {
    const auto found = m_heroPosts->shrineUses.find(heroKey);
    return found == m_heroPosts->shrineUses.end() ? 0 : found->second;
}
