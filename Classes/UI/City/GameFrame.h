// The display over the player's own city: balances, an entry to each feature, and the selected building's buttons.
// Each section below has a source file of its own in GameFrame/.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "UIKit/EffectSlot.h"
#include "UIKit/PlayerInfoFrame.h"

class Building;
class D_Control;
class D_Label;
enum class E_TopChange;

enum class E_GameFrame_TipType {
    Email = 1,
    Achievement = 2,
    CashReward = 3,
    MainTask = 4,
    Invitation = 6,
    InvitationCount = 7,  // leaves the list of invitations alone
};

enum class E_BtnFuncType {
    Info = 1,
    Upgrade = 2,
    Speed = 3,
    Delete = 4,
    Cancel = 5,
    Function = 6,
    Evolution = 7,
    SelectRow = 8,
    RotateRow = 9,
    Collect = 10,
    HeroRevive = 11,
    HeroIn = 12,
    Consortia = 13,
    BuyBuff = 14,
    ConsortiaBoss = 15,
    HeroBook = 16,
    League = 17,
    ItemShop = 18,
    CrestForge = 19,
    HeroPosy = 20,
    MagicSupply = 21,
    Best3 = 22,
    Hallow = 23,
    HeroTotemIn = 24,
    BuildingText = 25,
    EquipForge = 26,
    EquipUse = 27,
    EquipUpgrade = 28,
    EquipDepot = 29,
    ConsortiaReward = 30,
};

class GameFrame : public PlayerInfoFrame {
public:
    static constexpr int kCountHere = -1;
    // Where the tutorial hand can point.
    static constexpr uint8_t kTipNobility = 0;
    static constexpr uint8_t kTipHelp = 1;

    static GameFrame* Instance();
    static GameFrame* m_pThis;

    GameFrame();

    // ---- Life cycle

    void Show() override;
    void Close(bool animate = true) override;
    // The city has come into view.
    void ShowCompleted();
    // Past the battle power that needs a name, opens the name form once nothing covers the city: a screen over the
    // city, such as a hero being revealed, is left to finish first, and so is a battle.
    void AskForNameIfDue();
    // The city is strong enough to ask for its lord's name, and none is given yet: what greets the player at home
    // waits for the name.
    static bool NameIsDue();
    void Update(float dt);
    // New role information has arrived.
    void ResetAll();
    // Closes the attack choice, the drawer and the building's buttons.
    void ResetControl();
    // Collapses the side panels; true when one of them was open.
    bool UnExpandAll();
    // The back key first lets go of what the city has picked, a building or a site's buttons, as a tap on open ground
    // does; only with nothing picked does it go on to ask whether to leave.
    bool onBackMenuClick() override;
    // The screens that make up the city's display while it is shown: itself and the side panels beside it, such as the
    // chat's tab at the right edge. Nothing drawn on the map over the buildings may lie under any of them.
    std::vector<const BaseFrame*> GetDisplayScreens() const;

    // For the tutorial.
    void HideAll();
    void ShowAll();
    void ShowControl(std::string_view path, bool show);
    void GuideBtnTip(uint8_t tip);
    void ClearTip(int tip);

    // ---- Entries

    // The two ways into a battle in the attack choice: a raid on a rival, or the campaign.
    enum class AttackChoice { Raid, Campaign };
    // Opens the attack choice with the way that the player is led to lit, as a raid's task or the campaign's guide
    // leads; the Battle button lights the campaign.
    void ShowAttack(AttackChoice lit);
    // The card of the attack choice that is lit while it is open; null while it is shut.
    const D_Control* GetLitAttackChoice() const;
    void ShowEditButton(bool enable);
    void UnLockMagic(uint32_t magicId);

    // ---- Status

    void UpdatePlayerInfoData(E_UpdatePlayerType kind, bool animate) override;
    void SetPlayerName(const std::string& name);
    void UpdateVipInfo();
    void UpdateNobilityIcon();
    void PlayNobilityEffect(bool play);
    void SetShopNum(int count, bool = false);
    void ReflashTip(E_GameFrame_TipType kind, int count = kCountHere);
    void UpdateInteralActivityTipVisible();
    void UpdateFriendInvitationTipVisible();
    void UpdateHeroMapBubbleTip();

    // ---- Offers

    void ReflashGiftBag();
    // The gift bag's button glows once as it comes to be shown, for as long as its lights last, and not again until it
    // is shown anew; while the tutorial's veil holds it back it shows none, and its glow waits for the veil to lift.
    void RefreshGlows();
    bool IsGiftBagGlowing() const { return std::ranges::any_of(m_giftBagEffects, &EffectSlot::IsRunning); }
    float GetGiftBagTime() const { return m_giftBagSeconds; }
    void UpdateGiftShopIcon();
    void UpdateGiftShopTipVisible(bool visible);
    void UpdateGiftShopTime();
    void UpdateFortifiedBuff();
    void UpdateFortifiedBuffTime();
    void UpdateRegressionCanvasVisible();
    void ReflashOnlineAward();

    // ---- Celebrations

    void AchievementTaskCompleted(uint8_t taskId);
    void NobilityUpLevel(int level);
    void CheckPlayAchievementTask();

    // ---- BuildingRow

    void RefreshTipBtn(bool animate);
    void _hideTipBtn(bool animate);
    bool IsRefreshTipBtnShow() const;
    const std::vector<E_BtnFuncType>& GetTipBtns() const { return m_row; }
    // Whether the building's buttons stand where they stay, no longer rising into the window.
    bool IsRowSettled() const { return m_rowSettled; }
    // The tutorial has hidden the display's buttons.
    bool IsAllHidden() const { return m_allHidden; }
    void SetBtnFuncEffect(E_BtnFuncType button);
    void UnSetBtnFuncEffect(E_BtnFuncType button);

private:
    using EffectPair = std::array<EffectSlot, 2>;

    // Life cycle
    void _initUI() override;
    void _setText() override;
    void _topChanged(E_TopChange change, const BaseFrame* screen);
    void _showSidePanels();
    void _closeSidePanels();
    void _showEditionControls();
    bool _isVisible(std::string_view path) const;

    // Entries
    void _bindEntries();
    void _entryClick(D_Control* sender);
    void _attackClick();
    void _findOpponentClick();
    void _dungeonClick();
    void _hiddenBtnClick();
    void _editClick();
    void _magicClick(D_Control* sender);
    void _halvexBtnClick(D_Control* sender);
    void _beginMenuClick();
    // The name form has no way out but a name: while it is up, the HUD opens nothing and points at the form.
    static bool _waitsForName();
    void _showAttack(bool show, AttackChoice lit = AttackChoice::Campaign);
    void _openAttack(AttackChoice lit);
    void _showHiddenBtn(bool show);
    static bool _canEditLayout();

    // Status
    void _showBattlePower();
    // Nothing stands between the city and the name form: the city is in front, and the lord strong and nameless.
    bool _mayAskForName() const;
    void _showShield();
    void _showBadge(std::string_view button, int count, std::string_view label = "NameLabel");
    // A notice that came while a pop-up was open, in another mode or in a tutorial waits for this.
    void _checkNoticeEmail();

    // Offers
    void _countDownGiftBag(float dt);
    void _showMainTask();

    // Celebrations
    bool _canCelebrate() const;
    void _celebrateAchievement(int taskId);
    void _celebrateNobility(int level);
    void _flyIcon(D_Control* icon, engine::Point target, std::function<void()> onArrival);
    void _stopCelebrations();
    void _nameAchievement(const std::string& name);
    // Moves a celebration that has just shown, its icon and its caption, off what the view and the display show.
    void _placeCelebration(D_Control* icon, D_Label* caption);
    // Moves the caption up or down off a guide's card and what the card names, which may come after it.
    void _keepCaptionClear();

    // BuildingRow
    void _setBtnFunc();
    void _setBtnTexts();
    Controls _button(E_BtnFuncType button) const;
    void _showBuildingTipBtn(Building* building, bool animate);
    void _layOutRow(bool animate);
    void _tipBtnShowCallback();
    void _tipBtnHideCallback();
    void _stopHighlights();
    void _highlightRow();

    // BuildingButtons
    Controls _offer(E_BtnFuncType button);
    void _offerButtons(Building& building);
    void _offerJobButtons(Building& building);
    void _offerOwnButtons(const Building& building);
    void _offerFunction(const char* picture, int caption);
    void _offerArenaButtons();
    void _offerGuildButtons();
    void _offerRemoval(const Building& building);

    // BuildingActions
    void _tipBtnUp(D_Control* sender);
    void _tipBtnAnimEnd(E_BtnFuncType button);

    std::vector<E_BtnFuncType> m_row;  // in display order
    std::map<E_BtnFuncType, EffectSlot> m_highlights;
    std::set<E_BtnFuncType> m_suppressedHighlights;

    std::deque<int16_t> m_celebrations;  // an achievement's id, or minus a nobility level
    std::vector<uint32_t> m_unlockedMagics;
    std::optional<uint32_t> m_shownShield;
    float m_giftBagSeconds = 0;
    bool m_allHidden = false;
    bool m_rowSettled = true;
    int m_rowFor = 0;  // the building whose row shows, so that only a new pick moves the camera

    EffectSlot m_achievementEffect;
    std::optional<engine::Point> m_captionHome;  // where the achievement's caption stands below its icon
    EffectSlot m_nobilityEffect;
    EffectSlot m_activityEffect;
    EffectSlot m_rankEffect;
    EffectSlot m_heroMapEffect;
    EffectPair m_onlineAwardEffects;
    EffectPair m_giftBagEffects;
    bool m_giftBagShown = false;     // as last decided, whatever hid or showed the HUD's controls since
    bool m_giftBagGlowOwed = false;  // shown and not yet glowed
    EffectPair m_nobilityAwardEffects;
    std::array<EffectSlot, 3> m_attackEffects;
    std::optional<AttackChoice> m_litAttackChoice;  // while the attack choice is open
};
