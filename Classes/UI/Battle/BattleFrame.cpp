// The battle HUD: its set-up for each game state, the lists, the selection and the laying of units and spells.
#include "UI/Battle/BattleFrame.h"

#include <algorithm>
#include <cmath>

#include "App/AudioManager.h"
#include "App/CmdMgr.h"
#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/Random.h"
#include "App/ScreenUtil.h"
#include "App/TextUtil.h"
#include "App/TimeUtil.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Battle/Presentation/ArmyPictures.h"
#include "Battle/SceneBattleInterface.h"
#include "Data/Records/Guild.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Magic.h"
#include "Data/Records/Soldier.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Guide/StepManager.h"
#include "Model/ChoosePlayer.h"
#include "Model/DungePlayer.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/GuildBuffs.h"
#include "Model/Player/Spells.h"
#include "Scene/Effects/UIEffectPlayer.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "UI/Battle/BattleFrameParts.h"
#include "UI/Guide/GuideFrameBattle.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_TimerImage.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/Prices.h"
#include "UIKit/ShownBox.h"

using namespace engine::actions;
using namespace battle_hud;

BattleFrame* g_pBattleFrame = nullptr;

namespace {

constexpr TextId kNoDrop{34058};
constexpr TextId kSameKindOut{44210};
constexpr TextId kLeagueLimit{44211};
// Added to a soldier's kind to get its node id, so kind 12 asks NodeManager for node 5012.
constexpr int kSoldierNodeBase = 5000;
constexpr int kFacings = 8;
constexpr float kDefenseViewSeconds = 2.0f;
constexpr float kSelectedScale = 1.1f;
constexpr int kGuildSpellEffect = 13;
// LeagueCheck answers of this value or more mean that the hero's kind is out: such a hero can be
// neither selected nor laid. An answer of 1 still lets the hero be selected, and _layHero then
// refuses it with the other message.
constexpr int kLeagueKindOut = 2;
// The tag of a padding cell, where a real cell carries its hero id or soldier kind.
// _autoSelectNext stops at this tag and HeroDead looks for it to reuse the cell.
constexpr int kEmptyCell = -1;
// The head's tag tells soldiers from heroes. The item's own tag holds only a number, and a soldier
// kind may equal a hero id, so _unitCell compares both tags.
constexpr int kSoldierHead = 0;
constexpr int kHeroHead = 1;
constexpr const char* kCoolDownSeconds = "LabelCD";
constexpr float kCoolDownRounding = 0.001f;  // seconds: a sweep just begun still reads its whole length
// The card's frame covers the edge of the head it holds: the hero's level keeps this far inside, and shrinks when the
// words of the level are longer than what is left.
constexpr float kCardFrame = 6.0f;

// Paths asked of the result start at the given control, so the same short names work inside any
// one cell of a list.
Controls View(D_Control* control) {
    return Controls(control);
}

// The label gets the canvas width less the margin on both sides: a canvas 50 wide leaves 38,
// starting at 6. A head whose label already has that width is left alone, so calling this again on
// a reused head changes nothing.
void KeepLevelInsideCard(D_HeroHeadItem* head) {
    const Controls card(head);
    auto* room = card.FindOptional<D_Control>("HeroCanvas.LvlCanvs");
    auto* level = card.FindOptional<D_Label>("HeroCanvas.LvlCanvs.LvlLabel");
    if (!room || !level) return;
    const int width = static_cast<int>(room->getContentSize().width - 2 * kCardFrame);
    if (width <= 0 || static_cast<int>(level->getContentSize().width) == width) return;
    level->setPositionX(kCardFrame);
    level->ResetSize(width, static_cast<int>(level->getContentSize().height));
}

// May give null, so callers test it before they touch the map or add anything to the fight.
BattleScene* Scene() {
    return SceneManager::GetInstance()->GetBattleScene();
}

int LeagueCheck(int heroId) {
    return GetMainPlayer()->LeagueCheckSendHero(heroId);
}

// What the HUD shows over the battle's map, which the camp starts clear of: the opponent and the loot, the count-down,
// the warning that the stores will not hold it all, the army, the spells and the buttons.
constexpr const char* kOverTheMap[] = {"PlayerBaseInfo",
                                       "CanvasRightTop",
                                       "CanvasRoom",
                                       "CanvasCenter.CanvasTime",
                                       "CanvasSoldier",
                                       "CanvasMagic",
                                       "CanvasCenter.BtnEndBattle",
                                       "CanvasCenter.BtnFastAttack",
                                       "CanvasNext",
                                       "BtnSpeed"};

}  // namespace

BattleFrame* BattleFrame::Instance() {
    return GlobalFrame(g_pBattleFrame);
}

BattleFrame::BattleFrame() : BattleFrame("Battle.xml") {}

// The default constructor passes Battle.xml through here; a frame built on this one can hand in a
// layout of its own, as long as it keeps the control paths used below.
BattleFrame::BattleFrame(std::string layoutFile) : PlayerInfoFrame(std::move(layoutFile)) {}

// "MoneyCanvs" becomes "PlayerBaseInfo.AttrCanvs.SelfMoneyCanvs", one of the two gauges that
// _initData shows or hides.
std::string BattleFrame::_gaugePath(const char* canvas) const {
    return std::string("PlayerBaseInfo.AttrCanvs.Self") + canvas;
}

void BattleFrame::_initUI() {
    PlayerInfoFrame::_initUI();
    const Controls view = ui();
    for (const char* path : {"CanvasRightTop.MoneyCanvas.LabelNum", "CanvasRightTop.CrystalCanvas.LabelNum",
                             "CanvasRightTop.HonorCanvas.LabelNum", "CanvasRightTop.DefeatHonorCanvas.LabelNum"})
        if (auto* label = view.Find<D_Label>(path)) setLabelBoarder(label);
    for (const char* path : {"CanvasCenter.BtnEndBattle", "CanvasNext", "BtnSpeed", "CanvasCenter.BtnFastAttack"})
        view.OnClick(path, this, &BattleFrame::_btnClick);
    // These are the pictures without an underscore, set grey and half faded once. The ones named
    // with an underscore, such as ImageStar_1, are separate controls that _initData hides at the
    // start of a battle.
    for (const char* star : {"ImageStar1", "ImageStar2", "ImageStar3"}) {
        const std::string path = std::string(kStars) + "." + star;
        view.SetGray(path, true);
        if (D_Control* picture = view.Find(path)) picture->setOpacity(200);
    }
    if (auto* name = view.Find<D_Label>("CanvasRightTop.LabelName");
        name && g_Lang == kLangEnglish && !name->IsBmpFont())
        name->SetBmpFont("font_1.fnt");
    // The spells' list stands over the units' list, at the same place across.
    D_Control* units = view.Find("CanvasSoldier");
    if (D_Control* spells = view.Find("CanvasMagic"); spells && units)
        spells->setPosition(engine::Point(units->getPosition().x, spells->getPosition().y));
    YieldToShade(view.Root());
    // Cleared before adding, so that running the set-up a second time does not leave the two
    // health handlers registered twice.
    m_listening.Clear();
    m_listening.Add(NC::Cmd::HeroHpSet, this, &BattleFrame::InitHeroHp);
    m_listening.Add(NC::Cmd::HeroHpChanged, this, &BattleFrame::ModifyHeroHp);
}

void BattleFrame::_setText() {
    PlayerInfoFrame::_setText();
    const Controls view = ui();
    view.SetTextId("CanvasCenter.CanvasTime.LabelTip", kPrepareTip);
    view.SetTextId("CanvasRightTop.DefeatHonorCanvas.LabelDefeat", kDefeatHonor);
    view.SetTextId("CanvasNext.LabelNext", kNext);
    view.SetTextId("CanvasRightTop.LabelLoot", State() == E_Game_State::League ? kLeagueLoot : kLoot);
    view.SetTextId("CanvasCenter.BtnFastAttack.TipLabel", kTooStrongTip);
    view.SetTextId("CanvasFortifiedTip.LabelFortifiedTip", kFortifiedTip);
}

// Runs in a fixed order: the counters and the selection are reset, the status and the opponent are
// set, the lists are filled, and only then are the panels measured for the camp. A new field that
// counts something within one battle needs its reset here, as the frame object can outlive the
// battle.
void BattleFrame::_initData() {
    using enum E_Game_State;
    PlayerInfoFrame::_initData();
    const Controls view = ui();
    const E_Game_State state = State();
    m_stars = 0;
    m_damagePercent = 0;
    m_battleTime = 0;
    m_lastReportTime = 0;
    m_plunderBonus = 0;
    m_takenMoney = 0;
    m_takenCrystal = 0;
    m_pendingMarks = {};
    m_selectedCell = nullptr;
    m_selectType = E_BattleFrame_SelecteType::None;
    m_battleBegun = false;
    m_landed = false;
    m_timeRanOut = false;
    // SendSoldier refuses everything while the status is Ended. A live battle moves on from here
    // through SetStatus; the replay branch does not, and _startOnFirstUnit leaves Ended as it is.
    m_status = E_BattleStatus::Ended;
    view.SetVisible("CanvasDamage", false);
    // An action still running from the last countdown would go on changing the digit after it is
    // hidden, so it is stopped first.
    if (D_Control* digit = view.Find("CanvasCenter.CanvasTime.LabelTime_1")) digit->stopAllActions();
    view.SetVisible("CanvasCenter.CanvasTime.LabelTime_1", false);
    view.SetText("CanvasDamage.LabelDamage", "0%");
    for (const char* star : {"ImageStar_1", "ImageStar_2", "ImageStar_3"})
        view.SetVisible(std::string(kStars) + "." + star, false);
    view.SetVisible("CanvasCenter.BtnEndBattle", true);
    _clearBossMagic();
    _stopLoot();
    view.SetVisible("CanvasNext", false);
    view.SetVisible("CanvasCenter.BtnFastAttack", false);

    if (state == Replay) {
        view.SetTextId("CanvasCenter.BtnEndBattle.Label", kLeaveReplay);
        for (const char* part : {"CanvasSoldier", "CanvasMagic", "CanvasRightTop"}) view.SetVisible(part, false);
        view.SetVisible("BtnSpeed", true);
        view.SetTextId("CanvasCenter.CanvasTime.LabelTip", kFightTip);
        // The clock starts from the full fight length, and the Update(0) below brings the display
        // up without taking any time off it.
        m_countdown = kFightSeconds;
        m_replaySpeed = 1;
        view.SetText("BtnSpeed.Label", "1");
        m_defender = nullptr;
        _warnOfFullStores();  // nothing is looted in a replay: its panel stays undrawn
        Update(0);
    } else {
        view.SetTextId("CanvasCenter.BtnEndBattle.Label", kEndBattle);
        view.SetVisible("CanvasSoldier", true);
        view.SetVisible("CanvasMagic", true);
        view.SetVisible("BtnSpeed", false);
        m_defender = nullptr;
        // This call runs while m_defender is still null; the opponent is set on the next line.
        // Whatever SetStatus reaches for Prepare must therefore cope without a defender.
        SetStatus(E_BattleStatus::Prepare);
        // The cast gives both arms of the conditional the common type PlayerBase, whichever of the
        // two players holds the opponent.
        m_defender = HasDungeonOpponent(state) ? static_cast<PlayerBase*>(GetDungePlayer()) : GetChoosePlayer();
        // A team battle does not wait for the player's first unit: it goes from Prepare straight
        // to Fighting, and the panels for spells, damage and the next opponent are hidden.
        if (IsTeamBattle(state)) {
            for (const char* part : {"CanvasMagic", "CanvasDamage", "CanvasNext"}) view.SetVisible(part, false);
            view.SetVisible("CanvasSoldier", true);
            SetStatus(E_BattleStatus::Fighting);
            Update(0);
        }
        if (state == League) {
            // The attempts left are capped by kLeagueFreeChanges, and at zero the button is
            // hidden. With 3 left under the cap the label reads 3/5; the 5 is part of the text and
            // does not follow the constant.
            const int changes = std::min(GetMainPlayer()->GetLeagueAttempts(), kLeagueFreeChanges);
            view.SetVisible("CanvasNext", changes != 0);
            view.SetVisible("CanvasNext.ProduceImage", false);
            view.SetVisible("CanvasNext.LabelNum", false);
            view.SetVisible("CanvasNext.LabelNum_1", true);
            view.SetText("CanvasNext.LabelNum_1", Format("%d/5", changes));
        }
        const bool guiding = StepManager::Instance()->IsGuiding();
        // While a guide is running neither branch applies, so the buttons for the next opponent
        // and the fast attack stay hidden as set above. Only a searched opponent can be changed
        // for a price in money; an attack on a given player shows the fast attack alone.
        if (!guiding && g_BattleType == E_BattleType::FindOpponent) {
            view.SetVisible("CanvasNext", true);
            view.SetVisible("CanvasCenter.BtnFastAttack", true);
            view.SetVisible("CanvasNext.ProduceImage", true);
            view.SetImage("CanvasNext.ProduceImage", "ui/res/money.png");
            view.SetVisible("CanvasNext.LabelNum_1", false);
            view.SetVisible("CanvasNext.LabelNum", true);
            const int price = GetMainPlayer()->GetFindBattleMoney();
            ShowPrice(view, "CanvasNext.LabelNum", FormatCount(price), GetMainPlayer()->GetMoney() >= price);
        } else if (!guiding && g_BattleType == E_BattleType::AttackPlayer) {
            view.SetVisible("CanvasCenter.BtnFastAttack", true);
        }
        // The limits go in before the amounts, so that a gauge has its new maximum when its amount
        // arrives. The qualified name picks the base class's version, not this class's override.
        for (E_UpdatePlayerType kind : {E_UpdatePlayerType::MaxMoney, E_UpdatePlayerType::MaxCrystal,
                                        E_UpdatePlayerType::Money, E_UpdatePlayerType::Crystal})
            PlayerInfoFrame::UpdatePlayerInfoData(kind, false);
        _initRightTop();
    }
    _fitLootPanel();
    _initBosses();
    // A replay leaves the lists and pools untouched here, since its bars are hidden and there is
    // nothing to tap.
    if (state != Replay) {
        _initMagic();
        _initSoldier();
    }
    // The player's own money and crystal gauges are hidden in these states and shown in the
    // others.
    const bool homeGauges = !IsOneOf(state, Replay, GuildBoss, League, TeamDungeon, TeamDefendBattle, TerritoryBoss);
    for (const char* gauge : {"PlayerBaseInfo.AttrCanvs.SelfMoneyCanvs", "PlayerBaseInfo.AttrCanvs.SelfCrystalCanvs"})
        view.SetVisible(gauge, homeGauges);
    UpdateFastAttactBtn();
    // Has to come after the lines above that show or hide panels, because only what is visible at
    // this moment is handed to the scene.
    _frameCamp();
    StepManager::Instance()->CheckGuideByFormShow(GuideFrameBattle::Instance());
}

// Collects the boxes of the listed panels that are visible and not empty, and gives them to the
// scene as the space to keep clear. A panel missing from the layout is passed over, so a frame
// with another layout can use the same list. Without a scene or a built frame nothing happens.
void BattleFrame::_frameCamp() {
    BattleScene* scene = Scene();
    if (!scene || !GetFrame()) return;
    std::vector<engine::Rect> panels;
    const Controls view = ui();
    for (const char* panel : kOverTheMap) {
        const D_Control* control = view.FindOptional(panel);
        if (!control || !control->IsVisibleEx()) continue;
        if (const engine::Rect box = ShownBox(*control); !box.isEmpty()) panels.push_back(box);
    }
    scene->SetPanels(std::move(panels));
}

// The caller's wish for an animation is ignored: the frame closes at once. The guild spell's
// picture and the loot display are stopped first, while their controls are still there.
void BattleFrame::Close(bool) {
    m_battleBegun = false;
    _clearBossMagic();
    _stopLoot();
    PlayerInfoFrame::Close(false);
}

// ---- The unit list

D_Control* BattleFrame::_unitCell(int tag, int headTag) const {
    // Returns the ItemCanvas inside the row, not the row itself; HeroDead goes up to the parent
    // when it needs the row. Null means that no cell carries both tags, which callers treat as
    // nothing to update.
    auto* list = ui().Find<D_ListBox>(kUnitList);
    if (!list) return nullptr;
    for (D_Canvas* row : list->GetItems()) {
        D_Control* item = View(row).FindOptional("ItemCanvas");
        auto* head = View(row).FindOptional<D_HeroHeadItem>("ItemCanvas.HeroHead");
        if (item && head && item->getTag() == tag && head->getTag() == headTag) return item;
    }
    return nullptr;
}

// Sets everything a cell can show, since the cell may have been padding or have held another hero.
// The bar starts full until InitHeroHp and ModifyHeroHp report real figures. With `usable` false
// the head is grey and takes no touch, as for team battles and the dead.
void BattleFrame::_fillHeroCell(D_Control* item, const Hero& hero, bool usable) {
    const Controls cell(item);
    item->setTag(hero.GetID());
    item->SetTouchEnable(usable);
    item->setScale(1);
    item->setVisible(true);
    if (auto* head = cell.Find<D_HeroHeadItem>("HeroHead")) {
        head->ClearItem();
        KeepLevelInsideCard(head);
        head->SetLevelCanvasVisible(true);
        head->SetHero(&hero);
        head->setTag(kHeroHead);
        head->SetSelected(false);
        head->SetGray(!usable);
    }
    cell.SetVisible("ImgDead", false);
    cell.SetProgress("ProgressHp", 100, 100);
    cell.SetVisible("ProgressHp", true);
}

// Padding takes no touch, so it can never become the selected cell. The health bar is hidden
// because the cell may be drawn next to heroes that show theirs.
void BattleFrame::_fillEmptyCell(D_Control* item) {
    const Controls cell(item);
    item->setTag(kEmptyCell);
    item->SetTouchEnable(false);
    item->setScale(1);
    if (auto* head = cell.Find<D_HeroHeadItem>("HeroHead")) head->ClearItem();
    cell.SetVisible("ImgDead", false);
    cell.SetVisible("ProgressHp", false);
}

D_Control* BattleFrame::_appendUnit() {
    auto* list = ui().Find<D_ListBox>(kUnitList);
    D_Canvas* row = list ? list->Append(false) : nullptr;
    return row ? View(row).Find("ItemCanvas") : nullptr;
}

// Fills the bar to its visible width with empty cells. A list 500 wide with a template of 90 fits
// 5 whole cells, so 3 units get 2 empty ones; a list that is already longer gets none. The width
// test also guards the division.
void BattleFrame::_padUnits() {
    auto* list = ui().Find<D_ListBox>(kUnitList);
    const D_Canvas* model = list ? list->GetTemplate() : nullptr;
    if (!model || model->Width() <= 0) return;
    const int fits = list->Width() / model->Width();
    // Leaving when no cell can be made keeps this loop from running for ever, as the count might
    // then never reach `fits`.
    while (list->Count() < fits)
        if (D_Control* item = _appendUnit())
            _fillEmptyCell(item);
        else
            return;
}

// Rebuilds the bar and the pools behind it together, heroes first and soldiers after them. The
// cells are what the player sees, while the pools decide what _laySoldier and _layHero accept, so
// an entry belongs in both or in neither.
void BattleFrame::_initSoldier() {
    using enum E_Game_State;
    if (auto* list = ui().Find<D_ListBox>(kUnitList)) list->RemoveAll();
    m_heroPool.clear();
    m_soldierPool.clear();
    m_laidTally.clear();
    Player& player = *GetMainPlayer();
    std::map<uint16_t, T_BattleSoldierInfo> offered;
    for (Hero* hero : player.GetBattleHeroes()) {
        D_Control* item = _appendUnit();
        if (!item || !hero) continue;
        _fillHeroCell(item, *hero, true);
        View(item).OnClick("", this, &BattleFrame::_heroClick);
        // The pool borrows the player's own Hero pointers and does not own them. _layHero
        // therefore checks that the hero is still in the battle team before it follows one.
        m_heroPool[static_cast<uint32_t>(hero->GetID())] = hero;
    }
    // In these three states only heroes go to battle, so the soldier pool stays empty.
    if (!IsOneOf(State(), GuildBoss, League, TerritoryBoss)) {
        for (const auto& [kind, soldier] : player.GetBattleSoldiers()) {
            const T_SoldierInfo* info = StaticDB::Instance()->GetSoldierInfo(kind);
            // Tested before a row is added, so a kind with no soldiers left or no record leaves no
            // blank cell in the bar.
            if (soldier.count <= 0 || !info) continue;
            D_Control* item = _appendUnit();
            if (!item) break;
            const Controls cell(item);
            item->setVisible(true);
            item->setTag(kind);
            item->setScale(1);
            cell.OnClick("", this, &BattleFrame::_soldierClick);
            if (auto* head = cell.Find<D_HeroHeadItem>("HeroHead")) {
                head->ClearItem();
                head->SetSoldierInfo(info);
                head->SetLevelCanvasVisible(true);
                head->SetLevel(soldier.level);
                head->SetNumber(soldier.count);
                head->setTag(kSoldierHead);
                head->SetSelected(false);
                head->SetGray(false);
            }
            cell.SetVisible("ImgDead", false);
            cell.SetVisible("ProgressHp", false);
            m_soldierPool[kind] = soldier.count;
            offered[kind] = soldier;
        }
    }
    _autoSelectNext();
    _padUnits();
    // What the bar offers is known from here on, and its pictures load before the first of it is laid.
    PreloadArmyPictures(offered, player.GetBattleHeroes());
}

void BattleFrame::InitTeamSoldiers() {
    // Shows the team's heroes for watching only. The cells take no touch and the pools are
    // emptied, so nothing can be laid from them. The heroes come from the dungeon player or the
    // chosen player by state, and HeroDead has to look them up in the same place.
    const E_Game_State state = State();
    if (!IsTeamBattle(state)) return;
    if (auto* list = ui().Find<D_ListBox>(kUnitList)) list->RemoveAll();
    m_heroPool.clear();
    m_soldierPool.clear();
    m_laidTally.clear();
    const auto& heroes = state == E_Game_State::TeamDungeon ? GetDungePlayer()->GetTeamDungeHeroes()
                                                            : GetChoosePlayer()->GetTeamDungeHeroes();
    for (Hero* hero : heroes)
        if (D_Control* item = hero ? _appendUnit() : nullptr) _fillHeroCell(item, *hero, false);
    _padUnits();
}

// ---- The spell list

D_Control* BattleFrame::_appendSpell(int id, const std::string& icon, int kind) {
    // The row's tag is the spell or buff id, which SendSoldier reads back on a tap. The picture's
    // tag holds the kind of card, which _coolDownSameKind uses to keep guild spells and the
    // player's own apart.
    auto* list = ui().Find<D_ListBox>(kSpellList);
    D_Canvas* row = list ? list->Append(false) : nullptr;
    if (!row) return nullptr;
    const Controls cell(row);
    row->setVisible(true);
    row->setTag(id);
    row->SetTouchEnable(true);
    row->setScale(1);
    cell.SetImage("ImgMagic", icon);
    cell.SetTag("ImgMagic", kind);
    cell.SetVisible("ImageSelected", false);
    cell.SetVisible("CDTimer", false);
    // The timer carries the id as well, because _coolDownEnded is handed only the timer and has to
    // find the card from it.
    cell.SetTag("CDTimer", id);
    cell.SetVisible(kCoolDownSeconds, false);
    return row;
}

void BattleFrame::_initMagic() {
    using enum E_Game_State;
    // The cell maps point at rows of this list, so they are emptied along with it; an entry left
    // over would point at a removed row.
    if (auto* list = ui().Find<D_ListBox>(kSpellList)) list->RemoveAll();
    m_coolDowns.clear();
    m_spellPool.clear();
    m_guildSpellPool.clear();
    m_buffPool.clear();
    m_spellCells.clear();
    m_buffCells.clear();
    const E_Game_State state = State();
    // League and guild battles offer no spells. A guild boss offers guild spells only, and the
    // other states offer the player's spells followed by his buffs.
    if (IsOneOf(state, League, GuildBattle)) return;
    Player& player = *GetMainPlayer();
    StaticDB* tables = StaticDB::Instance();
    if (state == GuildBoss) {
        player.ResetConsortiaMagicNum();
        for (const auto& [id, magic] : player.GetConsortiaMagics()) {
            const T_MagicInfo* info = tables->GetMagicInfo(id);
            D_Control* cell = info ? _appendSpell(id, info->ImageIcon, kGuildSpellKind) : nullptr;
            if (!cell) continue;
            View(cell).OnClick("", this, &BattleFrame::_guildSpellClick);
            m_guildSpellPool[id] = magic.level;
            m_spellCells[id] = cell;
        }
        return;
    }
    for (const auto& [id, level] : player.GetSpellState().inBattle) {
        const T_MagicInfo* info = tables->GetMagicInfo(static_cast<uint16_t>(id));
        D_Control* cell = info ? _appendSpell(id, info->ImageIcon, kSpellKind) : nullptr;
        if (!cell) continue;
        View(cell).OnClick("", this, &BattleFrame::_spellClick);
        m_spellPool[static_cast<uint16_t>(id)] = static_cast<uint16_t>(level);
        m_spellCells[id] = cell;
    }
    // Buffs keep maps of their own, since a buff id may equal a spell id. That is why
    // _removeSpellCell has to be told which of the two it is given.
    for (const auto& [id, buff] : player.GetBattleBuffs()) {
        D_Control* cell = buff.info ? _appendSpell(id, buff.info->ImageIcon, kBuffKind) : nullptr;
        if (!cell) continue;
        View(cell).OnClick("", this, &BattleFrame::_buffClick);
        m_buffPool[id] = buff.info;
        m_buffCells[id] = cell;
    }
}

// Removing an id that has no card does nothing, so it can be called without asking first. A
// selected card loses the selection before its row goes, or m_selectedCell would point at a
// control no longer in the list.
void BattleFrame::_removeSpellCell(int id, bool buff) {
    auto& cells = buff ? m_buffCells : m_spellCells;
    const auto found = cells.find(id);
    if (found == cells.end()) return;
    if (m_selectedCell == found->second) {
        m_selectedCell = nullptr;
        m_selectType = E_BattleFrame_SelecteType::None;
    }
    // The cast down is sound because these maps are filled only with rows made by _appendSpell,
    // and those are D_Canvas objects.
    if (auto* list = ui().Find<D_ListBox>(kSpellList)) list->Remove(static_cast<D_Canvas*>(found->second));
    cells.erase(found);
}

bool BattleFrame::_spellListEmpty() const {
    auto* list = ui().Find<D_ListBox>(kSpellList);
    return !list || list->Count() == 0;
}

// ---- Selection

void BattleFrame::_setSelected(D_Control* cell, bool on) {
    // Three layouts are handled: a unit cell marks its head, a card with a CanvasItem shows the
    // picture inside it, and a plain spell row shows its own ImageSelected. The cell also grows to
    // 1.1 of its size while selected.
    if (!cell) return;
    const Controls view(cell);
    if (auto* head = view.FindOptional<D_HeroHeadItem>("HeroHead")) {
        head->SetSelected(on);
    } else if (view.FindOptional("CanvasItem.ImageSelected")) {
        view.SetVisible("CanvasItem.ImageSelected", on);
    } else {
        view.SetVisible("ImageSelected", on);
    }
    cell->setScale(on ? kSelectedScale : 1);
}

// The old cell is unmarked before the new one takes its place, so one cell at most is marked. A
// null cell simply clears the selection.
void BattleFrame::_changeSelCanvas(D_Control* cell) {
    if (m_selectedCell && m_selectedCell != cell) _setSelected(m_selectedCell, false);
    m_selectedCell = cell;
    _setSelected(cell, true);
}

// The type must fit the cell, because SendSoldier reads the cell's tag as a soldier kind, hero id,
// spell id or buff id according to it.
void BattleFrame::SelectItem(D_Control* cell, E_BattleFrame_SelecteType type) {
    _changeSelCanvas(cell);
    m_selectType = type;
}

void BattleFrame::_autoSelectNext() {
    // Selects the first unit that can still be laid, skipping retired cells and, in the league,
    // heroes whose kind is out. If there is none, the selection stays as it was. Team battles have
    // nothing to select.
    if (IsTeamBattle(State())) return;
    auto* list = ui().Find<D_ListBox>(kUnitList);
    if (!list) return;
    // In the list's own order, which a right-to-left list shows from the right.
    for (int index = 0; index < list->Count(); ++index) {
        D_Control* item = View(list->Data(index)).FindOptional("ItemCanvas");
        // Padding always stands after the real cells, so the first empty one ends the search.
        // HeroDead keeps this order by filling the first padding cell.
        if (!item || item->getTag() == kEmptyCell) return;
        if (!item->IsTouchEnable()) continue;
        auto* head = View(item).FindOptional<D_HeroHeadItem>("HeroHead");
        const bool hero = head && head->getTag() == kHeroHead;
        if (hero && State() == E_Game_State::League && LeagueCheck(item->getTag()) >= kLeagueKindOut) continue;
        SelectItem(item, hero ? E_BattleFrame_SelecteType::Hero : E_BattleFrame_SelecteType::Soldier);
        return;
    }
}

// The cell stays in the bar, grey and without touch, so that a hero's health can still be shown on
// it. If it was selected, the selection is cleared and SendSoldier refuses further taps until
// something else is chosen.
void BattleFrame::_retire(D_Control* item) {
    item->SetTouchEnable(false);
    if (auto* head = View(item).FindOptional<D_HeroHeadItem>("HeroHead")) {
        head->SetGray(true);
        head->SetSelected(false);
    }
    item->setScale(1);
    if (m_selectedCell == item) {
        m_selectedCell = nullptr;
        m_selectType = E_BattleFrame_SelecteType::None;
    }
}

// A touch counts only when the list itself reports a click, so a cell is not chosen by a touch
// that the list took in another way.
bool BattleFrame::_listClicked(D_Control* sender, const char* list) const {
    auto* box = ui().Find<D_ListBox>(list);
    return box && box->IsClicked() && sender;
}

void BattleFrame::_soldierClick(D_Control* sender) {
    if (_listClicked(sender, kUnitList)) SelectItem(sender, E_BattleFrame_SelecteType::Soldier);
}

void BattleFrame::_heroClick(D_Control* sender) {
    if (!_listClicked(sender, kUnitList)) return;
    if (State() == E_Game_State::League && LeagueCheck(sender->getTag()) >= kLeagueKindOut) return Toast(kSameKindOut);
    SelectItem(sender, E_BattleFrame_SelecteType::Hero);
}

void BattleFrame::_spellClick(D_Control* sender) {
    if (_listClicked(sender, kSpellList)) SelectItem(sender, E_BattleFrame_SelecteType::Spell);
}

void BattleFrame::_buffClick(D_Control* sender) {
    if (_listClicked(sender, kSpellList)) SelectItem(sender, E_BattleFrame_SelecteType::Buff);
}

void BattleFrame::_guildSpellClick(D_Control* sender) {
    // A guild spell needs no point on the map: the tap on its card selects it and casts it at
    // once, with 0, 0 as the place.
    if (!_listClicked(sender, kSpellList)) return;
    // Read before the cast, because _castGuildSpell takes this row out of the list.
    const int magicId = sender->getTag();
    SelectItem(sender, E_BattleFrame_SelecteType::GuildSpell);
    int x = 0;
    int y = 0;
    SendSoldier(&x, &y);
    _playBossMagic(magicId);
}

// ---- Laying units and casting spells

bool BattleFrame::_refuseNoDrop(int x, int y) {
    // True means refused: the cell at this point has a value above 0, so the closed ground is
    // shown for two seconds together with the message. Without a scene nothing is refused here,
    // and callers do their own test for the map.
    BattleScene* scene = Scene();
    if (scene && scene->GetCellValueByPosion(x, y, true) > 0) {
        scene->ShowDefenseView(kDefenseViewSeconds, false);
        Toast(kNoDrop);
        return true;
    }
    return false;
}

// Called by every way of laying or casting, so whichever comes first starts the fight. Only
// Prepare changes to Fighting, which makes later calls harmless and keeps an ended battle ended.
void BattleFrame::_startOnFirstUnit() {
    m_landed = true;
    if (m_status == E_BattleStatus::Prepare) SetStatus(E_BattleStatus::Fighting);
}

// The single entry for a tap on the map. It returns the number of the selected type, or -1 when
// this guard or the step behind it refuses. Nothing can be laid in a replay, once the finish is
// asked for, at full damage, or without a selection.
int BattleFrame::SendSoldier(int* x, int* y) {
    using enum E_BattleFrame_SelecteType;
    if (!x || !y || State() == E_Game_State::Replay || m_status == E_BattleStatus::FinishRequested ||
        m_status == E_BattleStatus::Ended || m_damagePercent >= 100 || !m_selectedCell)
        return -1;
    if (BattleScene* scene = Scene()) scene->RemovePoint();
    // Taken before the switch, since the steps below may remove the selected card from its list.
    const int id = m_selectedCell->getTag();
    switch (m_selectType) {
        case Soldier: return _laySoldier(id, *x, *y, true);
        case Hero: return _layHero(id, *x, *y, true);
        case Spell: return _castSpell(id, *x, *y, true);
        case Buff: return _useBuff(id, *x, *y, true);
        case GuildSpell: return _castGuildSpell(id, *x, *y);
        default: return -1;
    }
}

// Lays a unit or spell by its id without a tap. The checks for closed ground and league limits are
// skipped, as is the choice of the next unit. Soldiers go straight to _placeSoldier, so neither
// the count left nor the tally changes.
void BattleFrame::SendSoldierByFps(E_GameObjectType kind, int id, int* x, int* y) {
    if (!x || !y) return;
    _startOnFirstUnit();
    if (kind == E_GameObjectType::Soldier) {
        _placeSoldier(id, *x, *y);
    } else if (kind == E_GameObjectType::Hero) {
        _layHero(id, *x, *y, false);
    } else if (kind == E_GameObjectType::Magic) {
        if (m_spellPool.contains(static_cast<uint16_t>(id))) {
            _castSpell(id, *x, *y, false);
        } else if (m_guildSpellPool.contains(static_cast<uint16_t>(id))) {
            _castGuildSpell(id, *x, *y);
        } else {
            // Here the id is that of a magic, while the buff pool is keyed by buff id, so the buff
            // is found through the MagicID of its record. This comes last, after the player's
            // spells and the guild's.
            for (const auto& [buffId, info] : m_buffPool)
                if (info && info->MagicID == id) {
                    _useBuff(buffId, *x, *y, false);
                    // Needed for more than speed: _useBuff erases the entry this loop stands on,
                    // so going on would step from an erased element.
                    break;
                }
        }
    }
}

// Puts one soldier on the map: the node is its picture, the object its part in the fight, and both
// go to the map and to the attackers. False means that a record, the map, the node or the object
// was missing, and the caller must not count the soldier.
bool BattleFrame::_placeSoldier(int soldierId, int x, int y) {
    const T_SoldierInfo* info = StaticDB::Instance()->GetSoldierInfo(static_cast<uint16_t>(soldierId));
    BattleScene* scene = Scene();
    IMap* map = scene ? scene->GetMapLayer() : nullptr;
    INode* node = info && map ? NodeManager::GetInstance()->GetNode(kSoldierNodeBase + soldierId,
                                                                    GetMainPlayer()->GetBattleSoldierLevel(soldierId))
                              : nullptr;
    if (!node) return false;
    ActionPlayer::GetInstance()->RegisterRole(node);
    ActionPlayer::GetInstance()->PlayAction(node, ActionType::Stand, static_cast<int>(RandomIndex(kFacings)), 0, true);
    node->setPosition(engine::Point(static_cast<float>(x), static_cast<float>(y)));
    auto* soldier = dynamic_cast<::Soldier*>(
        GameObjectManager::Instance()->CreateObject(E_GameObjectType::Soldier, static_cast<uint16_t>(soldierId)));
    if (!soldier) return false;
    GameLogic::Instance()->PushNodeObjectCache(soldier);
    map->AddNode(node, soldier, info->Move_Type, info->Move_Speed);
    SceneBattleInterface::Instance()->AddAttackerSoldier(node, soldier);
    return true;
}

int BattleFrame::_laySoldier(int soldierId, int x, int y, bool counted) {
    // Closed ground is tested first, so the message comes before any look at the count.
    if (_refuseNoDrop(x, y)) return -1;
    const auto kind = static_cast<uint16_t>(soldierId);
    const auto left = m_soldierPool.find(kind);
    if (left == m_soldierPool.end()) return -1;
    if (BattleScene* scene = Scene()) scene->ShowDefenseView(-kDefenseViewSeconds, false);
    if (left->second <= 0) return -1;
    if (!_placeSoldier(soldierId, x, y)) return -1;
    // The count drops only after the soldier stands on the map. With 3 left, one success leaves 2,
    // adds 1 to the tally and shows 2 on the head; the last one brings it to 0, retires the cell
    // and selects the next unit.
    --left->second;
    Tally& tally = m_laidTally[kind];
    tally.soldierId = kind;
    ++tally.count;
    _startOnFirstUnit();
    if (D_Control* item = _unitCell(soldierId, kSoldierHead)) {
        if (auto* head = View(item).FindOptional<D_HeroHeadItem>("HeroHead")) head->SetNumber(left->second);
        if (left->second <= 0) {
            _retire(item);
            _autoSelectNext();
        }
    }
    (void)counted;
    return static_cast<int>(E_BattleFrame_SelecteType::Soldier);
}

int BattleFrame::_layHero(int heroId, int x, int y, bool fromTap) {
    // The league's limits hold for taps only. A kind that is out and a limit reached get different
    // messages, and both leave the hero in the pool.
    if (fromTap && State() == E_Game_State::League) {
        const int check = LeagueCheck(heroId);
        if (check >= kLeagueKindOut) {
            Toast(kSameKindOut);
            return -1;
        }
        if (check == 1) {
            Toast(kLeagueLimit);
            return -1;
        }
    }
    const auto found = m_heroPool.find(static_cast<uint32_t>(heroId));
    if (found == m_heroPool.end() || !found->second) return -1;
    const auto& team = GetMainPlayer()->GetBattleHeroes();
    // Compares pointers without following them, so a hero that has left the team since the bar was
    // filled is refused before its object is used.
    if (std::ranges::find(team, found->second) == team.end()) return -1;
    if (fromTap && _refuseNoDrop(x, y)) return -1;
    BattleScene* scene = Scene();
    IMap* map = scene ? scene->GetMapLayer() : nullptr;
    if (scene) scene->ShowDefenseView(-kDefenseViewSeconds, false);
    _startOnFirstUnit();
    GetMainPlayer()->BattleLayHero(heroId);
    // From the call before this line the hero counts as laid. The cell is retired and the pool
    // entry goes at the end, whether or not a node could be made for the map.
    if (D_Control* item = _unitCell(heroId, kHeroHead)) _retire(item);
    INode* node = map ? ActionPlayer::GetInstance()->GetHeroNode(found->second, true) : nullptr;
    if (node) {
        ActionPlayer::GetInstance()->RegisterRole(node);
        ActionPlayer::GetInstance()->PlayAction(node, ActionType::Stand, static_cast<int>(RandomIndex(kFacings)), 0,
                                                true);
        node->setPosition(engine::Point(static_cast<float>(x), static_cast<float>(y)));
        ::Hero* copy = found->second->Clone();
        // The fight gets the copy and not the player's own Hero object, so what happens to the
        // copy on the map does not change the original.
        GameLogic::Instance()->PushNodeObjectCache(copy);
        const T_HeroInfo* info = copy->GetHeroInfo();
        // A hero without a record still goes on the map, in the sorted layer and with a speed of
        // 0.
        map->AddNode(node, copy, info ? info->Move_Type : MapLayer::kSorted, info ? info->Move_Speed : 0);
        SceneBattleInterface::Instance()->AddAttackerHero(node, copy);
    }
    // Erased last, since the code above still reads the hero through `found`. From now on the same
    // id is refused at the pool lookup, so a hero is laid once.
    m_heroPool.erase(found);
    if (fromTap) _autoSelectNext();
    return static_cast<int>(E_BattleFrame_SelecteType::Hero);
}

// Blocks the other cards that share the cast spell's Coexist value as soon as it is cast. Casting
// one with value 2 stops the other cards of value 2 and leaves the rest alone. The sweep is only
// set to full here; MagicPlayBegin starts it running, and _coolDownEnded gives the touch back.
void BattleFrame::_coolDownSameKind(int magicId, bool guildSpells) {
    const T_MagicInfo* cast = StaticDB::Instance()->GetMagicInfo(static_cast<uint16_t>(magicId));
    if (!cast) return;
    for (const auto& [id, cell] : m_spellCells) {
        if (id == magicId) continue;
        const Controls view(cell);
        // A guild spell blocks only guild spells, and the player's spell only his own. A card
        // without a picture counts as kind 0.
        if ((view.FindOptional("ImgMagic") ? view.Find("ImgMagic")->getTag() : 0) !=
            (guildSpells ? kGuildSpellKind : kSpellKind))
            continue;
        const T_MagicInfo* other = StaticDB::Instance()->GetMagicInfo(static_cast<uint16_t>(id));
        if (!other || other->Coexist != cast->Coexist) continue;
        view.SetVisible("CDTimer", true);
        if (auto* timer = view.Find<D_TimerImage>("CDTimer")) timer->setPercentage(100);
        cell->SetTouchEnable(false);
    }
}

int BattleFrame::_castSpell(int magicId, int x, int y, bool fromTap) {
    BattleScene* scene = Scene();
    IMap* map = scene ? scene->GetMapLayer() : nullptr;
    if (fromTap) {
        // A spell may land on closed ground, unlike a unit; it is refused only outside the map.
        // With no map the cell is -1, -1, which is refused too.
        const ::Cell cell = map ? map->GetCellPosition(x, y) : ::Cell{-1, -1};
        if (cell.x < 0 || cell.y < 0) {
            Toast(kNoDrop);
            return -1;
        }
    }
    _startOnFirstUnit();
    // Removing the card also clears the selection, so a second tap cannot cast it again. Without a
    // tap the card stays in the list.
    if (fromTap) _removeSpellCell(magicId, false);
    const auto found = m_spellPool.find(static_cast<uint16_t>(magicId));
    if (found == m_spellPool.end()) return static_cast<int>(E_BattleFrame_SelecteType::Spell);
    GetMainPlayer()->UsingMagic(magicId);
    if (scene) scene->AddMagic(magicId, found->second, x, y);
    _coolDownSameKind(magicId, false);
    m_spellPool.erase(found);
    // With the last card gone the selection goes back to the units. While cards remain, nothing is
    // selected and the player has to choose.
    if (_spellListEmpty()) _autoSelectNext();
    return static_cast<int>(E_BattleFrame_SelecteType::Spell);
}

int BattleFrame::_useBuff(int buffId, int x, int y, bool fromTap) {
    // A buff obeys the closed ground as a unit does, though it is carried out as a spell on the
    // map.
    if (fromTap && _refuseNoDrop(x, y)) return -1;
    _startOnFirstUnit();
    const auto found = m_buffPool.find(buffId);
    if (found != m_buffPool.end() && found->second) {
        const T_BuffInfo& info = *found->second;
        // The record holds a percentage and bonuses add up: buffs of 10 and 15 give 0.10 + 0.15 =
        // 0.25. _initData sets the sum back to 0 for the next battle.
        m_plunderBonus += static_cast<float>(info.ResourcesAddition) / 100.0f;
        _removeSpellCell(buffId, true);
        GetMainPlayer()->UsingBuff(buffId);
        if (BattleScene* scene = Scene()) scene->AddMagic(info.MagicID, info.Level, x, y);
        m_selectedCell = nullptr;
        m_selectType = E_BattleFrame_SelecteType::None;
        // Only the pointer leaves the pool; `info` refers to the record behind it and is not
        // touched by the erase.
        m_buffPool.erase(found);
        if (_spellListEmpty()) _autoSelectNext();
    }
    return static_cast<int>(E_BattleFrame_SelecteType::Buff);
}

int BattleFrame::_castGuildSpell(int magicId, int x, int y) {
    // There is no test of the place, since _guildSpellClick passes 0, 0 for want of a chosen
    // point.
    _startOnFirstUnit();
    _removeSpellCell(magicId, false);
    const auto found = m_guildSpellPool.find(static_cast<uint16_t>(magicId));
    if (found != m_guildSpellPool.end()) {
        GetMainPlayer()->UsingConsortiaMagic(magicId);
        if (BattleScene* scene = Scene()) scene->AddMagic(magicId, found->second, x, y);
        _coolDownSameKind(magicId, true);
        m_guildSpellPool.erase(found);
        if (_spellListEmpty()) _autoSelectNext();
    }
    return static_cast<int>(E_BattleFrame_SelecteType::GuildSpell);
}

// Starts the timed block when a spell begins to play: the other cards of the same Coexist value
// take no touch for CoexistCD seconds of the spell being played. With no cards left there is
// nothing to block.
void BattleFrame::MagicPlayBegin(int magicId) {
    if (_spellListEmpty()) return;
    const T_MagicInfo* info = StaticDB::Instance()->GetMagicInfo(static_cast<uint16_t>(magicId));
    if (!info) return;
    const float seconds = static_cast<float>(info->CoexistCD);
    for (const auto& [id, cell] : m_spellCells) {
        if (id == magicId) continue;
        const T_MagicInfo* other = StaticDB::Instance()->GetMagicInfo(static_cast<uint16_t>(id));
        if (!other || other->Coexist != info->Coexist) continue;
        const Controls view(cell);
        view.SetVisible("CDTimer", true);
        cell->SetTouchEnable(false);
        if (auto* timer = view.Find<D_TimerImage>("CDTimer"))
            timer->RunCDTime(seconds, this, &BattleFrame::_coolDownEnded);
        // The full length is kept because the timer reports only a percentage, and _showCoolDowns
        // needs both to work out the seconds.
        m_coolDowns[id] = seconds;
        view.SetVisible(kCoolDownSeconds, true);
    }
    // Fills in the labels just shown at once, so they do not carry an older number until the next
    // update.
    _showCoolDowns();
}

// The timer's tag is the spell's id. The card may have been cast and removed in the meantime; then
// only the record of the cool-down is dropped.
void BattleFrame::_coolDownEnded(D_Control* timer) {
    if (!timer) return;
    timer->setVisible(false);
    m_coolDowns.erase(timer->getTag());
    const auto found = m_spellCells.find(timer->getTag());
    if (found == m_spellCells.end()) return;
    found->second->SetTouchEnable(true);
    Controls(found->second).SetVisible(kCoolDownSeconds, false);
}

// The seconds left of each card's cool-down, whole and rounded up, over its sweep, named as seconds as every other
// count of them is: a card that takes no touch says when it will.
void BattleFrame::_showCoolDowns() {
    for (const auto& [id, seconds] : m_coolDowns) {
        const auto cell = m_spellCells.find(id);
        // A card can go while its cool-down is still noted, so an id without a cell is skipped.
        if (cell == m_spellCells.end()) continue;
        const Controls view(cell->second);
        const auto* timer = view.FindOptional<D_TimerImage>("CDTimer");
        if (!timer) continue;
        // At 41 percent of 10 seconds, 4.1 less 0.001 rounds up to 5; at 40 percent, 3.999 gives
        // 4. Without the small deduction, a full sweep computed a hair above 10 would read 11. The
        // floor of 1 below keeps a blocked card from reading 0.
        const int left = static_cast<int>(std::ceil(timer->getPercentage() / 100 * seconds - kCoolDownRounding));
        view.SetText(kCoolDownSeconds, FormateSeconds(std::max(left, 1)));
    }
}

void BattleFrame::MagicPlayEnd() {
    // When no cards remain, or none of the player's own spells, the end of a spell may be the end
    // of the attack, so the player object is asked to check it.
    if (_spellListEmpty() || m_spellPool.empty()) GetMainPlayer()->CheckFinishAttack();
}

void BattleFrame::_playBossMagic(int magicId) {
    const T_MagicInfo* info = StaticDB::Instance()->GetMagicInfo(static_cast<uint16_t>(magicId));
    if (!info) return;
    const Controls view = ui();
    // A display still up from an earlier spell is taken down first, so its effect is stopped
    // before m_bossSpellEffect is overwritten.
    _clearBossMagic();
    view.SetVisible("CanvasMagicPlay", true);
    view.SetImage("CanvasMagicPlay.ImageMagic", info->ImageIcon);
    const int level = GetMainPlayer()->GetBossMagicLevel(static_cast<uint8_t>(magicId));
    if (const T_MagicLvlInfo* record =
            StaticDB::Instance()->GetMagicLvlInfo(static_cast<uint8_t>(magicId), static_cast<uint8_t>(level))) {
        view.SetTextId("CanvasMagicPlay.LabelName", record->NameID);
        view.SetTextId("CanvasMagicPlay.LabelDes", record->TextId);
    }
    view.SetVisible("CanvasMagicPlay.LabelName", false);
    view.SetVisible("CanvasMagicPlay.LabelDes", false);
    D_Control* picture = view.Find("CanvasMagicPlay.ImageMagic");
    if (!picture) return;
    // Builds a step that shows or hides both texts. It captures `view` by value because the step
    // runs long after this method has returned.
    const auto labels = [view](bool shown) {
        return call([view, shown] {
            view.SetVisible("CanvasMagicPlay.LabelName", shown);
            view.SetVisible("CanvasMagicPlay.LabelDes", shown);
        });
    };
    // The picture starts invisible for the fade-in. Half a second in, two seconds with the texts
    // shown and half a second out make three seconds, after which the display clears itself.
    picture->setOpacity(0);
    picture->runAction(sequence(
        {fadeIn(0.5f), labels(true), delay(2.0f), labels(false), fadeOut(0.5f), call([this] { _clearBossMagic(); })}));
    m_bossSpellEffect = UIEffectPlayer::GetInstance()->PlayEffect(kGuildSpellEffect, picture);
}

void BattleFrame::_clearBossMagic() {
    UIEffectPlayer::GetInstance()->StopEffect(m_bossSpellEffect);
    // The handle is reset so that a second call, from the set-up or Close, does not ask to stop an
    // effect that was stopped already.
    m_bossSpellEffect = UIEffectPlayer::kNotPlayed;
    ui().SetVisible("CanvasMagicPlay", false);
}

// ---- Heroes' health, and the bosses

void BattleFrame::InitHeroHp(uint32_t heroId, int maxHp) {
    // Health messages can arrive while the HUD is hidden; they are dropped then. The bar is set to
    // full, with the maximum as both value and limit.
    if (!IsShow()) return;
    if (D_Control* item = _unitCell(static_cast<int>(heroId), kHeroHead)) {
        View(item).SetProgress("ProgressHp", maxHp, maxHp);
        View(item).SetVisible("ProgressHp", true);
    }
}

// The maximum comes before the health in these parameters, while SetProgress takes the value
// first. A maximum of 200 with 50 left draws a quarter of the bar.
void BattleFrame::ModifyHeroHp(uint32_t heroId, int maxHp, int hp) {
    if (!IsShow()) return;
    if (D_Control* item = _unitCell(static_cast<int>(heroId), kHeroHead))
        View(item).SetProgress("ProgressHp", hp, maxHp);
}

// Moves the fallen hero behind the units still in the bar and ahead of the padding. With A, B, C
// and two empty cells, the death of A removes its row, reuses the first empty cell for A and pads
// again: B, C, A and two empty ones.
void BattleFrame::HeroDead(int heroId) {
    auto* list = ui().Find<D_ListBox>(kUnitList);
    D_Control* item = _unitCell(heroId, kHeroHead);
    if (!list || !item) return;
    auto* row = static_cast<D_Canvas*>(item->getParent());
    const int index = list->GetItemPos(row);
    // The last row has nowhere further to go, so it is only marked as dead.
    if (index == list->Count() - 1) {
        View(item).SetVisible("ImgDead", true);
        View(item).SetVisible("ProgressHp", false);
        return;
    }
    const E_Game_State state = State();
    if (state == E_Game_State::League && !m_selectedCell) _autoSelectNext();
    // The selection is dropped before the row is removed, or m_selectedCell would be left pointing
    // at it.
    if (m_selectedCell == item) {
        m_selectedCell = nullptr;
        m_selectType = E_BattleFrame_SelecteType::None;
    }
    list->Remove(index);
    // The hero must come from the same source that filled the bar: the team of the dungeon player
    // or of the chosen player in team battles, otherwise the player's own heroes.
    const ::Hero* hero = state == E_Game_State::TeamDungeon ? GetDungePlayer()->getTeamDungeHero(heroId)
                         : state == E_Game_State::TeamDefendBattle
                             ? GetChoosePlayer()->getTeamDungeHero(heroId)
                             : GetMainPlayer()->GetHeroById(static_cast<uint32_t>(heroId));
    D_Control* filler = nullptr;
    for (int other = 0; other < list->Count(); ++other) {
        D_Control* candidate = View(list->Data(other)).FindOptional("ItemCanvas");
        if (candidate && candidate->getTag() == kEmptyCell) {
            filler = candidate;
            break;
        }
    }
    if (!filler)
        filler = _appendUnit();
    else
        _padUnits();
    if (!filler || !hero) return;
    _fillHeroCell(filler, *hero, false);
    View(filler).OnClick("", this, &BattleFrame::_heroClick);
    filler->SetTouchEnable(false);
    // These two lines must follow _fillHeroCell, which hides the mark of the dead and shows a full
    // health bar.
    View(filler).SetVisible("ImgDead", true);
    View(filler).SetVisible("ProgressHp", false);
}

// Bosses beyond the number of canvases are ignored. The list has to be filled before _initData,
// which draws it through _initBosses, and it stays until ClearBossId is called, so the next battle
// would otherwise add to it.
void BattleFrame::AddBossId(int bossUnitId, int heroId) {
    if (m_bossList.size() >= kBossCanvases) return;
    m_bossList.push_back({static_cast<uint16_t>(bossUnitId), static_cast<uint16_t>(heroId)});
}

void BattleFrame::ClearBossId() {
    m_bossList.clear();
}

void BattleFrame::_initBosses() {
    const Controls view = ui();
    const bool teamDungeon = State() == E_Game_State::TeamDungeon;
    view.SetVisible("CanvasBosses", teamDungeon);
    // Goes through every canvas and not just the listed bosses, so that one left visible by an
    // earlier battle is hidden. Index 1, for example, stands for CanvasBosses.CanvasBoss_1.
    for (size_t index = 0; index < kBossCanvases; ++index) {
        const std::string canvas = Format("CanvasBosses.CanvasBoss_%d", static_cast<int>(index));
        const bool listed = teamDungeon && index < m_bossList.size();
        view.SetVisible(canvas, listed);
        if (!listed) continue;
        if (auto* head = view.Find<D_HeroHeadItem>(canvas + ".HeroHead")) {
            head->ClearItem();
            head->SetHeroInfo(StaticDB::Instance()->GetHeroInfo(m_bossList[index].heroId));
        }
        view.SetVisible(canvas + ".ImgDead", false);
    }
    const bool territory = State() == E_Game_State::TerritoryBoss;
    view.SetVisible("CanvasFortified", territory);
    view.SetVisible("CanvasFortified.LabelMaxDamage", territory);
    view.SetVisible("CanvasFortifiedTip", territory);
    if (territory) {
        // The best damage so far is kept in the field at the start of the fight, while the label
        // for this fight begins at 0.
        m_fortifiedRecord = GetMainPlayer()->GetFortifiedBossDamage();
        view.SetText("CanvasFortified.LabelMaxDamage", Format(GetTextInfo(kBestDamage), Grouped{m_fortifiedRecord}));
        view.SetText("CanvasFortified.LabelDamage", Format(GetTextInfo(kThisDamage), 0));
    }
}
