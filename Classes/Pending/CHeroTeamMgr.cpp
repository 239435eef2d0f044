#include "Model/CHeroTeamMgr.h"

const std::vector<int>* CHeroTeamMgr::GetHeroTeamInfo(int) const {
    return {};
}
const std::vector<int>& CHeroTeamMgr::GetTeamDungeonTeam() {
    static const std::vector<int> none;
    return none;
}
bool CHeroTeamMgr::IsHeroInTeam(EType_Team, const Hero*) {
    return {};
}
void CHeroTeamMgr::Server_RespSetHeroLineup(const MSG_RESP_SETHEROLINEUP&) {}

CHeroTeamMgr* CHeroTeamMgr::Instance() {
    static CHeroTeamMgr instance;
    return &instance;
}

void CHeroTeamMgr::GotoTeamSetting(EType_Team kind, FormBase* owner) {}

void CHeroTeamMgr::Clear() {}

void CHeroTeamMgr::Update(float dt) {}

void CHeroTeamMgr::InitHeroTeam() {}

void CHeroTeamMgr::GotoTeamSettingWithHero(EType_Team kind, unsigned short heroId, FormBase* owner) {}
