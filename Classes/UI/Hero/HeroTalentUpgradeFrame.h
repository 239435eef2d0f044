// Raises the level of a hero's talent along its upgrade line, for a number of one item.
#pragma once

#include "App/CmdMgr.h"
#include "Net/Messages/Fwd.h"
#include "UIKit/EffectSlot.h"
#include "UIKit/FormBase.h"

class D_Control;
class Hero;

// The pages of the talent forms; the upgrade form always shows the upgrade.
enum E_HeroTalentFrameTab { E_HeroTalentFrameTab_Replace = 0, E_HeroTalentFrameTab_Upgrade = 1 };

class HeroTalentUpgradeFrame : public FormBase {
public:
    static HeroTalentUpgradeFrame* Instance();
    static HeroTalentUpgradeFrame* m_pThis;

    HeroTalentUpgradeFrame();

    // Without a hero or owner, as from the bag.
    void Show() override { Show(0, nullptr); }
    // `owner`, when given, is shown again on closing. Without an upgradable hero the hero screen is shown instead.
    void Show(int heroId, FormBase* owner);
    void upgradeTalent(int heroId);
    void DoReqUpgradeHeroTalent();
    void RespUpgradeTalent(const MSG_RESP_HERO_TALENT_LEVEL_UP& msg);
    void UpdatePlayData(unsigned score);

    void ShowFrame(int = 0) override;
    bool onBackMenuClick() override;

    int GetHeroId() const { return m_heroId; }

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _doClose() override;

private:
    Hero* _hero() const;
    void _showHead();
    void _showHeroUpgradeTalent();
    void _addUpgradeHeroList();
    void _heroClick(D_Control* cell);
    void _upgradeEvt();
    void _shopClick();
    void _backClick();

    int m_heroId = 0;
    E_HeroTalentFrameTab m_page = E_HeroTalentFrameTab_Upgrade;
    FormBase* m_owner = nullptr;
    unsigned m_score = 0;
    EffectSlot m_effects[3];
    NC::Listening m_listening;
};
