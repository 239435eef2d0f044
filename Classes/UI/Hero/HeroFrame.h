// The list of heroes and a hero's page, with the pages that recruit, feed and promote them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Geometry.h"
#include "Net/Messages/Fwd.h"
#include "UIKit/EffectSlot.h"
#include "UIKit/FormBase.h"
#include "UIKit/Pager.h"

class Controls;
class D_Control;
class D_ListBox;
class Hero;
struct T_HeroInfo;

// The pages of the hero screen.
enum E_HeroFrameTab {
    E_HeroFrameTab_Main = 0,
    E_HeroFrameTab_Recruit = 1,
    E_HeroFrameTab_RecruitHonor = 2,
    E_HeroFrameTab_Devour = 3,
    E_HeroFrameTab_Info = 4,
    E_HeroFrameTab_Promotion = 5,
    E_HeroFrameTab_RecruitList = 6,
};

// Each returns true when the first hero goes before the second.
bool SortHero(const Hero* first, const Hero* second);
bool SortHeroSkill(const Hero* first, const Hero* second);
bool SortUnFightHero(const Hero* first, const Hero* second);

// The rows of the hero skill-level table: the number of skill levels.
int HeroSkillLevelCount();

// The span of one level and how far into it a hero (or its skill) has come.
struct LevelSpan {
    int progress = 0;
    int span = 0;
};
// `threshold(k)` is the experience that ends level k; `isLast` tells whether `level` is the last one.
LevelSpan LevelSpanOf(int level, int exp, bool isLast, const std::function<int(int)>& threshold);

class HeroFrame : public FormBase {
public:
    static HeroFrame* Instance();
    static HeroFrame* m_pThis;

    HeroFrame();

    void Show() override;
    void Close(bool animate = true) override;
    bool onBackMenuClick() override;

    // A page of the hero screen; `keepFilter` keeps the grid's last filter when it is the grid.
    void ChangeTab(int tab, int keepFilter);
    void ShowHeroInfo(Hero* hero);
    void DirectShowHeroInfo(Hero* hero);
    void ShowHeroAtrPage(int heroId);
    void ShowBackFromHallow();
    void Refresh();
    void RefreshHeroTalent();
    void MainCanvas_AddHeroGrid();
    Hero* GetCurHero() const { return m_curHero; }
    int GetCurTab() const { return m_curTab; }
    int GetGridFilter() const { return m_gridFilter; }

    // Feeding, promotion and runes.
    void DevourHeros();
    void DevourHerosGuide();
    void ShowHeroDevour();
    void DirectShowHeroDevour(Hero* hero);
    // 0 when the feeding page was entered from the hero page, 1 from the hero picker.
    void SetDevourEnterWay(unsigned char way) { m_devourEnterWay = way; }
    // `forced` takes the tap even when the list did not take it as a click.
    void ClickDevourHeroChoiceList(D_Control* cell, bool forced);
    int GetDevourEmptyPosCount() const;
    void RefreshDevourAddExpLabel();
    void CheckDeleteDevourListBoxHero();
    void ShowHeroPosy();
    void RespInlayHeroPosy(const MSG_RESP_INLAYHEROPOSY& msg);
    // After a talent card was used from a confirmation: the talent refresh opens again with the next showing.
    void SetRefreshTalentMark();
    void ForgetRefreshTalentMark() { m_reopenTalentRefresh = false; }
    void ShowFrame(int flag = 0) override;

    // Recruiting.
    void Update(float dt);
    void UpdateRecruitHonorValue();
    void RespRecruitHero(const MSG_RESP_CREATEHERO& msg);
    void RespRecruitHero(const MSG_RESP_CREATEHEROEX& msg);
    void RespItemLottery(const MSG_RESP_ITEMLOTTERY& msg);
    void GuideRecruitHero();
    D_Control* GetRecruitHVTypeListItem(int row);

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _closeClickEvt(D_Control* sender) override;
    void _doClose() override;

private:
    void _changeTab(int tab, int keepFilter);
    void _reviewFeedingGuide();
    // Feeding and promotion draw their pages here; false leaves the screen as it was.
    bool _showDevourPage();
    bool _showPromotionPage();
    void _initHero(Hero* hero);
    // Opens the screen, when it is not up, on this hero's page of `tab`.
    void _showDirectly(Hero* hero, int tab);
    void _stopHeroEffects();
    void _devour_changeTab(int subTab);
    void _markTab(int subTab);
    bool _initMainHeroListBox(int filter);
    // The heroes of a quality filter, 0 for all, in the grid's order.
    std::vector<Hero*> _gridHeroes(int filter);
    std::string _heroCountText();
    void _startRow(Controls row);
    void _showHeroCell(D_Control* cell, const Hero* hero);
    void _showEmptyCell(D_Control* cell);
    void _showBuyCell(D_Control* cell);
    void _saveGridOffset();
    // The hero page. _infoPanelsOf and _showInfoPanels alone decide which of its panels show; the _fill functions
    // write what the panels hold.
    struct InfoPanels;
    static InfoPanels _infoPanelsOf(const Hero& hero);
    void _showHeroInfo(bool show, bool keepSubPage);
    void _showInfoPanels(const InfoPanels& panels);
    void _placePosts(const InfoPanels& panels);
    void _fillHeroHead(const Hero& hero);
    void _fillHeroFigures(const Hero& hero);
    void _fillSkill(const Hero& hero);
    void _fillHallow(const Hero& hero, const InfoPanels& panels);
    void _showTalentPanel(bool playEffects, bool emptyForUnFight);
    void _markSkillIcon(int which);
    void _tabBtnClick(D_Control* tab);
    void _clickMainHeroListEvt(D_Control* cell);
    void _backClick();
    void _heroPageClick(D_Control* sender);
    // Shows the hero that the pager turned to, in the order of the hero list.
    void _switchHero(D_Control* arrow);
    void _toggleLock();
    void _openPost(D_Control* icon);
    void _skillIconClick();
    void _talentIconClick();

    // Feeding.
    void _devourInitUI();
    void _devourSetText();
    void _devourEnter();
    void _devourRefresh();
    void _hideDevourPage();
    void _devour_setCurHeroInfo(bool reset);
    void _devourChoose(D_Control* cell);
    void _clickDevourHeroChoiceList(D_Control* cell);
    void _clickDevourHeroListEvt(D_Control* slot);
    void _devourQuickAdd();
    void _devourFeedClick();
    void _devourBackClick();
    void _freeDevourSlot(D_Control* slot);
    void _updateDevorUpgradeBtnStatus();
    void _devour_heroUpgradeAnim(float dt);
    void _stopDevourAnim();
    int _devourValue(const Hero* material) const;
    std::vector<D_Control*> _devourSlots() const;
    std::vector<D_Control*> _devourCandidates() const;

    // Promotion, a page of its own.
    void _promotionInitUI();
    void _promotionSetText();
    void _hidePromotionPage();
    void _promotion_setCurHeroInfo();
    void _promotionClick();
    void _stopPromotionEffects();

    // The rune board, a sub-page of the hero page.
    void _posyInitUI();
    void _posySetText();
    void _showPosyInfo();
    void _clearPosySelection();
    void _posyBackgroundClick();
    void _posySlotClick(D_Control* slot);
    void _selectPosySlot(D_Control* slot);
    void _posyMenuClick(D_Control* item);
    void _takeOffPosys();
    void _closePosyPop();
    void _showPosyItemList(bool show, int position);
    void _posyListClick(D_Control* cell);
    void _showPosyItemInfo(bool show, int posyId);
    void _posyUpgradeClick();
    void _posyMeltClick();
    int _preferredPosyKind();
    bool _isPosyPageShown() const;

    // Recruiting.
    void _recruitInitUI();
    void _recruitClick(D_Control* sender);
    void _recruitAgainClick();
    void _recruitShareClick();
    void _recruitInfoClick();
    void _updateCreateMethodBtn();
    void _showHeroHVRecruit();
    void _showHeroRecruit(int tab);
    void _resetRevealSlots();
    void _clickRecuitListRecuitBtn(D_Control* button);
    bool _checkHeroGridNum(int count);
    void _updateBuldingCanvas();
    void _showOnceFree(int free);
    void _showOncePriced();
    void _showRecruitButtons();
    void _showHonorPrice();
    void _refusedDraw(uint8_t drawKind);
    void _reveal(int slot, uint16_t baseId);
    // The slot's image appears where it was laid out, as the hero's card or a trail of sparks, then flies into the
    // page's building.
    void _playHeroAnimStep1(int slot, uint16_t baseId);
    void _playHeroAnimStep2(int slot);
    static std::string _getHeroItemIcon(uint16_t baseId);

    Hero* m_curHero = nullptr;
    float m_postsHeight = 0;  // of the places where the hero stands, as laid out, and where their top edge lies
    float m_postsTop = 0;
    Pager m_heroPager;  // where m_curHero stands among the sorted heroes
    bool m_reopenTalentRefresh = false;
    int m_curTab = E_HeroFrameTab_Main;
    int m_gridFilter = -1;
    int m_subTab = 0;
    float m_gridOffset = 0;
    int64_t m_gridUser = 0;
    int m_rememberedPosyKind = 0;
    std::vector<EffectSlot> m_starMarks;
    EffectSlot m_promoteEffect;
    EffectSlot m_talentEffects[3];
    EffectSlot m_promotionHeadEffects[2];
    EffectSlot m_promotionStarEffects[2];
    EffectSlot m_promotionTapEffect;
    EffectSlot m_posyCenterEffect;
    D_Control* m_selectedPosySlot = nullptr;

    unsigned char m_devourEnterWay = 0;
    std::vector<uint32_t> m_devourRequest;
    bool m_devourAnimating = false;
    int m_devourShownLevel = 0;
    int m_devourShownProgress = 0;
    int m_devourShownSpan = 0;
    EffectSlot m_devourSkillEffect;

    uint8_t m_recruitKind = 0;
    uint16_t m_lastTopHero = 0;
    const T_HeroInfo* m_guideHero = nullptr;
    EffectSlot m_revealEffects[3][3];
    engine::Point m_revealPlaces[3];
};
