// The preview of a sand-table monster.
#pragma once

#include "UIKit/FormBase.h"

class SandTableMonsterFrame : public FormBase {
public:
    static SandTableMonsterFrame* Instance();
    static SandTableMonsterFrame* m_pThis;
    void UpdateFastAttactBtn();
    // The team that the preview shows.
    void SetMonsterTeamId(int teamId) { m_teamId = teamId; }
    int GetMonsterTeamId() const { return m_teamId; }

private:
    int m_teamId = 0;
};
