// The owners of the sand table's fields that players hold, as the server describes them.
#include "SandTable/PuzzlePlayer.h"

void PuzzlePlayer::Server_RespSandTableOwnerInfo(const MSG_RESP_SANDTABLEOWNERINFO& msg) {
    m_mapOwnerInfo.insert_or_assign(msg.ownerId, msg);
    _refreshOwnerScreen(msg.ownerId);
}

const MSG_RESP_SANDTABLEOWNERINFO* PuzzlePlayer::GetSandTableOwnerInfo(int64_t userId) const {
    const auto found = m_mapOwnerInfo.find(userId);
    return found == m_mapOwnerInfo.end() ? nullptr : &found->second;
}
