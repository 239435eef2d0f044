/*
 * Keeps the player's teams outside battle as nine-cell grids of hero ids and moves them between
 * the server, this device and the team screens. InitHeroTeam builds the hero team from the heroes'
 * own records, and later changes come with the server's answers, which need that grid to exist.
 * The sand-table and team-dungeon teams are read from the device on first use, behind a loaded
 * flag, and written back by UpdateTeam. The stronghold teams are edit copies of the line-ups that
 * _lineups() gives; a changed flag marks edits until they are sent or replaced.
 */
#include "Model/CHeroTeamMgr.h"

#include <algorithm>
#include <ranges>

#include "App/TimeUtil.h"
#include "App/UserLocalData.h"
#include "Data/Lookup.h"
#include "Data/Records/Hero.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/Messages/Hero.h"
#include "Net/Messages/Territory.h"
#include "Net/NetCenter/Hero.h"
#include "Net/NetCenter/Territory.h"
#include "SandTable/PuzzlePlayer.h"
#include "UI/Battle/TeamDungeonFrame.h"
#include "UI/Guild/FortifiedTeamFrame.h"
#include "UI/Hero/HeroTeamFrame.h"
#include "UI/SandTable/STMainFrame.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kNotSaved{34283};
constexpr TextId kSaved{34251};
constexpr TextId kTeamTaken{34622};
constexpr int kHeroTeam = 1;
constexpr int64_t kRevivalSeconds = kSecondsPerDay;
[[maybe_unused]] constexpr uint8_t kContested = 2;

// These are the values that WarTeamStatus::state carries. Being unscoped, they go into its uint8_t
// without a cast.
enum WarState : uint8_t { IdleAtHome = 0, AtHome = 1, OnNode = 2, OnContestedNode = 3, Fallen = 4 };

using Cells = std::vector<int>;
using Type = E_UserLocalDataType;

bool HasHero(const Cells& cells) {
    return std::ranges::any_of(cells, [](int id) { return id > 0; });
}

// A null line-up, from a team that is not on the device, gives nine empty cells. The saved
// positions are not read, because LineupOf puts cell n at index n.
Cells Widened(const LocalData_Lineup* lineup) {
    Cells cells(CHeroTeamMgr::kCells);
    if (lineup) std::ranges::copy(lineup->heroIds, cells.begin());
    return cells;
}

// The first nine cells, padded with empty ones.
Cells NineOf(const Cells& cells) {
    Cells nine(CHeroTeamMgr::kCells);
    std::copy_n(cells.begin(), std::min<size_t>(cells.size(), nine.size()), nine.begin());
    return nine;
}

// Empty cells are written too, so that the index alone tells the cell when Widened reads the
// line-up back. A shorter grid is filled up with 0.
LocalData_Lineup LineupOf(const Cells& cells) {
    LocalData_Lineup lineup;
    for (int cell = 0; cell < CHeroTeamMgr::kCells; ++cell) {
        lineup.positions[cell] = static_cast<uint8_t>(cell);
        lineup.heroIds[cell] = static_cast<uint16_t>(cell < std::ssize(cells) ? cells[cell] : 0);
    }
    return lineup;
}

// A war team's grid from its line-up; the cells count from 1, and one out of the grid is left out.
Cells WarCellsOf(const JudianLineup& lineup) {
    Cells cells(CHeroTeamMgr::kCells);
    // The count comes with the line-up, so it is held to the array's size before the span is cut.
    for (const JudianHero& hero : std::span(lineup.heroes).first(std::min<size_t>(lineup.count, std::size(lineup.heroes)))) {
        // Cell 1 goes to index 0 and cell 9 to index 8. CommitFortifiedHeamteam adds the 1 back on
        // the way out.
        if (hero.cell >= 1 && hero.cell <= CHeroTeamMgr::kCells) cells[hero.cell - 1] = hero.heroId;
    }
    return cells;
}

std::span<const JudianHero> HeroesOf(const JudianLineup& lineup) {
    return std::span(lineup.heroes).first(std::min<size_t>(lineup.count, std::size(lineup.heroes)));
}

}  // namespace

CHeroTeamMgr* CHeroTeamMgr::Instance() {
    static CHeroTeamMgr instance;
    return &instance;
}

// The assignment also resets the loaded flags, so the device teams are read again on next use, and
// it drops the pending ways. The war teams then start as blank, unchanged grids numbered 0 to 4.
void CHeroTeamMgr::Clear() {
    *this = CHeroTeamMgr();
    for (int team = 0; team < kWarTeams; ++team) {
        m_warTeams[team] = Cells(kCells);
        m_warTeamChanged[team] = false;
    }
}

void CHeroTeamMgr::Update(float dt) {
    if (IsShown(FortifiedTeamFrame::m_pThis)) FortifiedTeamFrame::m_pThis->Update(dt);
}

// The hero team and the sand-table teams share one editor, which gets 0 here where
// GotoTeamSettingWithHero passes a hero id.
void CHeroTeamMgr::GotoTeamSetting(EType_Team kind, FormBase* owner) {
    switch (kind) {
        case EType_Team::Hero:
        case EType_Team::SandTable: return HeroTeamFrame::Instance()->Show(0, owner);
        case EType_Team::TeamDungeon: return HeroTeamFrame::Instance()->ShowTeamDungeonTeam(owner);
        case EType_Team::Stronghold: return FortifiedTeamFrame::Instance()->Show(owner, 0);
        case EType_Team::Any: return;
    }
}

void CHeroTeamMgr::GotoTeamSettingWithHero(EType_Team kind, unsigned short heroId, FormBase* owner) {
    if (kind == EType_Team::SandTable) HeroTeamFrame::Instance()->Show(heroId, owner);
}

// ---- The hero team

void CHeroTeamMgr::InitHeroTeam() {
    // The subscript also creates the entry for team 1. Server_RespSetHeroLineup ignores an answer
    // for a team that has no entry, so this must have run first.
    Cells& team = m_heroTeams[kHeroTeam];
    team = Cells(kCells);
    for (const Hero* hero : std::views::values(GetMainPlayer()->GetHeroes())) {
        if (hero->GetHeroTeamId() != kHeroTeam) continue;
        // When two heroes claim one cell, the first in the order of GetHeroes keeps it.
        const int cell = hero->GetHeroTeamPosId();
        // A slot past the grid comes from a damaged record: the hero stays out of the grid.
        if (cell < 0 || cell >= kCells || team[cell] != 0) continue;
        team[cell] = static_cast<int>(hero->GetID());
    }
}

const std::vector<int>* CHeroTeamMgr::GetHeroTeamInfo(int team) const {
    return team == kHeroTeam ? Find(m_heroTeams, team) : nullptr;
}

// The result is the team's place in the map, counted from 1, and not its key; 0 means that no team
// has a hero the player still holds. _currentHeroTeam relies on this when it steps number - 1
// entries from the start.
int CHeroTeamMgr::GetEnableHeroTeamId() const {
    const Player& player = *GetMainPlayer();
    int number = 1;
    for (const Cells& cells : std::views::values(m_heroTeams)) {
        if (std::ranges::any_of(cells, [&](int id) { return id > 0 && player.GetHeroById(id); })) return number;
        ++number;
    }
    return 0;
}

Cells CHeroTeamMgr::_currentHeroTeam() const {
    const int number = GetEnableHeroTeamId();
    if (number == 0) return Cells(kCells);
    return NineOf(std::next(m_heroTeams.begin(), number - 1)->second);
}

// Asking can change state: the device teams are loaded if need be, and for the sand table the
// first team may be overwritten.
int CHeroTeamMgr::GetEnableTeamId(EType_Team kind) {
    switch (kind) {
        case EType_Team::Hero: return GetEnableHeroTeamId();
        case EType_Team::SandTable: {
            _initSTHomeTeam();
            const Cells current = _currentHeroTeam();
            // The whole grid is compared, so the same heroes in other cells make a different team.
            // With a match at index 2 the answer is 3. Without one the hero team takes the first
            // place, and the answer is 1.
            const auto found = std::ranges::find(m_sandTableTeams, current);
            if (found != m_sandTableTeams.end()) return static_cast<int>(found - m_sandTableTeams.begin()) + 1;
            m_sandTableTeams[0] = current;
            return 1;
        }
        case EType_Team::TeamDungeon: _initTeamDungeon(); return HasHero(m_teamDungeonTeam) ? 1 : 0;
        default: return 0;
    }
}

bool CHeroTeamMgr::IsHeroInTeam(EType_Team kind, const Hero* hero) {
    if (!hero) return false;
    const int id = static_cast<int>(hero->GetID());
    switch (kind) {
        case EType_Team::Hero: return hero->GetHeroTeamId() != 0;
        case EType_Team::SandTable:
            // Called for its effect, not its result: it loads the teams and makes sure that the
            // current hero team is among them before the search.
            GetEnableTeamId(EType_Team::SandTable);
            return std::ranges::any_of(m_sandTableTeams, [&](const Cells& cells) { return std::ranges::count(cells, id) > 0; });
        case EType_Team::TeamDungeon:
            _initTeamDungeon();
            return HasHero(m_teamDungeonTeam) && std::ranges::count(m_teamDungeonTeam, id) > 0;
        case EType_Team::Any:
            return IsHeroInTeam(EType_Team::Hero, hero) || IsHeroInTeam(EType_Team::SandTable, hero) ||
                   IsHeroInTeam(EType_Team::TeamDungeon, hero);
        default: return false;
    }
}

// The way is queued before the request goes out. Answers carry no way of their own, so they are
// matched to the queue in the order of sending.
void CHeroTeamMgr::RequestUpdateHeroTeam(const MSG_REQUEST_SETHEROLINEUP& request, EReqWay_UpdateTeam way) {
    m_pendingWays.push_back(way);
    RequestSetHeroLineup(request);
}

void CHeroTeamMgr::ClearReqUpdateTeamWays() {
    m_pendingWays.clear();
}

void CHeroTeamMgr::Server_RespSetHeroLineup(const MSG_RESP_SETHEROLINEUP& msg) {
    EReqWay_UpdateTeam way = EReqWay_UpdateTeam::None;
    // One way is taken for each answer, before the result is looked at. If a refused request left
    // its way behind, the next answer would be paired with the wrong one. An answer with nothing
    // queued counts as None.
    if (!m_pendingWays.empty()) {
        way = m_pendingWays.front();
        m_pendingWays.pop_front();
    }
    HeroTeamFrame* editor = HeroTeamFrame::m_pThis;
    if (msg.result != MSG_RESP_SETHEROLINEUP::kTaken) {
        Toast(kNotSaved);
        if (editor) editor->RespMsgSetHeroLineup(msg);
        return;
    }
    if (way == EReqWay_UpdateTeam::Save) Toast(kTeamTaken);
    Cells* team = Find(m_heroTeams, msg.team);
    if (!team) return;
    Player& player = *GetMainPlayer();
    // The old team is emptied completely before the new one is entered. If a hero moves from cell
    // 2 to cell 5, clearing and setting in one pass could wipe the place just given to it.
    for (int& id : *team) {
        if (Hero* hero = id > 0 ? player.GetHeroById(id) : nullptr) hero->SetHeroTeamId(0, 0);
        id = 0;
    }
    for (const HeroLineupEntry& entry : Received(msg, msg.entries, msg.count)) {
        // A cell past the grid is left out; the rest of the team still counts.
        if (entry.cell >= team->size()) continue;
        if (Hero* hero = player.GetHeroById(entry.heroId)) hero->SetHeroTeamId(msg.team, entry.cell);
        (*team)[entry.cell] = entry.heroId;
    }
    // The editor and the sand table are told last, when the grid and the heroes' own records agree
    // again.
    if (editor) editor->RespMsgSetHeroLineup(msg);
    if (PuzzlePlayer* sandTable = PuzzlePlayer::Existing()) sandTable->SetHeroLineup();
    STMainFrame::Instance()->RefreshHeroTeamNum();
}

// ---- Teams kept on this device

void CHeroTeamMgr::_kickoutInvalidHero(Cells& cells) const {
    const Player& player = *GetMainPlayer();
    // A hero that is gone, has no record or may not fight leaves a 0 in its cell. Erasing the id
    // instead would shift the others to different cells.
    for (int& id : cells) {
        const Hero* hero = id > 0 ? player.GetHeroById(id) : nullptr;
        if (!hero || !hero->GetHeroInfo() || hero->GetHeroInfo()->UnFight) id = 0;
    }
}

// Leaves exactly kSandTableTeams grids, so index 0 can be written without a test. The flag is set
// first, and later calls return at once and keep edits not yet saved.
void CHeroTeamMgr::_initSTHomeTeam() {
    if (m_sandTableLoaded) return;
    m_sandTableLoaded = true;
    UserLocalData& local = *UserLocalData::Instance();
    local.LoadUserLocalData(Type::SandTableTeam);
    const Cells current = _currentHeroTeam();
    m_sandTableTeams.clear();
    for (int index = 0; index < kSandTableTeams; ++index) {
        Cells cells = Widened(local.GetLocalLineup(Type::SandTableTeam, index));
        _kickoutInvalidHero(cells);
        m_sandTableTeams.push_back(std::move(cells));
    }
    // The current hero team is always one of the sand-table teams; when no saved grid equals it,
    // it replaces the first.
    if (std::ranges::find(m_sandTableTeams, current) == m_sandTableTeams.end()) m_sandTableTeams[0] = current;
}

void CHeroTeamMgr::_initTeamDungeon() {
    if (m_teamDungeonLoaded) return;
    m_teamDungeonLoaded = true;
    UserLocalData& local = *UserLocalData::Instance();
    local.LoadUserLocalData(Type::TeamDungeonTeam);
    m_teamDungeonTeam = Widened(local.GetLocalLineup(Type::TeamDungeonTeam, 0));
    _kickoutInvalidHero(m_teamDungeonTeam);
}

const std::vector<int>* CHeroTeamMgr::GetSandTableHomeTeam(int index) {
    _initSTHomeTeam();
    return index >= 0 && index < std::ssize(m_sandTableTeams) ? &m_sandTableTeams[index] : nullptr;
}

const std::vector<int>& CHeroTeamMgr::GetTeamDungeonTeam() {
    _initTeamDungeon();
    return m_teamDungeonTeam;
}

// Setting the loaded flag keeps a later first read from replacing these teams with the device's.
// Missing sand-table teams become empty grids, so two given teams still make three.
void CHeroTeamMgr::UpdateTeam(EType_Team kind, const std::vector<std::vector<int>>* teams, bool save) {
    if (!teams || teams->empty()) return;
    if (kind == EType_Team::SandTable) {
        m_sandTableLoaded = true;
        m_sandTableTeams.clear();
        for (int index = 0; index < kSandTableTeams; ++index)
            m_sandTableTeams.push_back(index < std::ssize(*teams) ? NineOf((*teams)[index]) : Cells(kCells));
        if (save) _saveSTHomeTeam();
    }
    if (kind == EType_Team::TeamDungeon) {
        m_teamDungeonLoaded = true;
        m_teamDungeonTeam = NineOf(teams->front());
        // Heroes are sorted out before saving, so a team left with none is refused by
        // _saveTeamDungeon.
        _kickoutInvalidHero(m_teamDungeonTeam);
        TeamDungeonFrame::Instance()->RefreshDungeonUIButton();
        if (save) _saveTeamDungeon();
    }
}

bool CHeroTeamMgr::_saveSTHomeTeam() {
    // Before the teams are loaded the list is empty, and writing it would replace what the device
    // holds.
    if (!m_sandTableLoaded) return false;
    std::vector<LocalData_Lineup> lineups;
    for (const Cells& cells : m_sandTableTeams) lineups.push_back(LineupOf(cells));
    UserLocalData::Instance()->UpdateLocalLineup(Type::SandTableTeam, std::move(lineups));
    UserLocalData::Instance()->FlushData(Type::SandTableTeam);
    return true;
}

bool CHeroTeamMgr::_saveTeamDungeon() {
    // An empty team is not written, so the device keeps the last one saved.
    if (!HasHero(m_teamDungeonTeam)) {
        Toast(kNotSaved);
        return false;
    }
    Toast(kSaved);
    UserLocalData::Instance()->UpdateLocalLineup(Type::TeamDungeonTeam, {LineupOf(m_teamDungeonTeam)});
    UserLocalData::Instance()->FlushData(Type::TeamDungeonTeam);
    return true;
}

// ---- Stronghold war teams

const std::vector<int>* CHeroTeamMgr::GetWarHeroTeamInfo(int team) {
    if (m_warTeams.empty()) ResetWarHeroTeam();
    return Find(m_warTeams, team);
}

// The cells replace the edit copy only; nothing is sent until CommitFortifiedHeamteam. An unknown
// team number gets a new entry.
void CHeroTeamMgr::ModifyWarHeroTeamItem(int team, const std::vector<int>& cells) {
    m_warTeams[team] = cells;
    m_warTeamChanged[team] = true;
}

void CHeroTeamMgr::SetWarHeroTeamDirty(int team, bool dirty) {
    m_warTeamChanged[team] = dirty;
}

bool CHeroTeamMgr::IsWarHeroTeamDirty(int team) const {
    const bool* dirty = Find(m_warTeamChanged, team);
    return dirty && *dirty;
}

// Judges the edit copy, and a team without one counts as empty. GetJvdianFirstEmptyTeamId looks at
// the territory war's line-ups instead, so unsent edits do not affect it.
bool CHeroTeamMgr::IsWarHeroTeamEmpty(int team) const {
    const Cells* cells = Find(m_warTeams, team);
    return !cells || !HasHero(*cells);
}

int CHeroTeamMgr::GetJvdianFirstEmptyTeamId() const {
    for (const JudianLineup& lineup : std::views::values(_lineups())) {
        if (!HasHero(WarCellsOf(lineup))) return lineup.team;
    }
    return -1;
}

void CHeroTeamMgr::CommitFortifiedHeamteam(int team) {
    const Cells* cells = Find(m_warTeams, team);
    if (!cells) return;
    JudianLineup lineup{};
    lineup.team = static_cast<uint8_t>(team);
    for (int cell = 0; cell < std::min<int>(kCells, std::ssize(*cells)); ++cell) {
        // Empty cells are skipped and the heroes packed together, so each must carry its cell.
        // Heroes at indexes 0 and 4 become two entries with cells 1 and 5.
        if ((*cells)[cell] <= 0) continue;
        JudianHero& hero = lineup.heroes[lineup.count++];
        hero.cell = static_cast<uint8_t>(cell + 1);
        hero.heroId = static_cast<uint8_t>((*cells)[cell]);
    }
    RequestJudianSetLineup(lineup);
    // The flag drops when the request is sent, without waiting for the answer.
    m_warTeamChanged[team] = false;
}

void CHeroTeamMgr::ResetWarHeroTeam() {
    m_warTeams.clear();
    m_warTeamChanged.clear();
    for (const auto& [team, lineup] : _lineups()) {
        m_warTeams[team] = WarCellsOf(lineup);
        m_warTeamChanged[team] = false;
    }
    _updateWarTeamStatus();
}

// Takes the territory war's line-up over the edit copy, so unsent edits to this team are lost. A
// team that has no line-up any more loses its copy, flag and status.
void CHeroTeamMgr::UpdateWarHeroTeam(int team) {
    if (const JudianLineup* lineup = Find(_lineups(), team)) {
        m_warTeams[team] = WarCellsOf(*lineup);
        m_warTeamChanged[team] = false;
    } else {
        m_warTeams.erase(team);
        m_warTeamChanged.erase(team);
    }
    UpdateWarTeamStatus(team);
}

void CHeroTeamMgr::_updateWarTeamStatus() {
    m_warTeamStatus.clear();
    for (const auto& [team, lineup] : _lineups()) _setWarTeamStatus(lineup);
}

void CHeroTeamMgr::UpdateWarTeamStatus(int team) {
    if (const JudianLineup* lineup = Find(_lineups(), team)) return _setWarTeamStatus(*lineup);
    m_warTeamStatus.erase(team);
}

// The order of the tests matters: a fallen team is reported as fallen wherever it stands, and only
// then does its node decide. Node 0 counts as home, like a birth place.
void CHeroTeamMgr::_setWarTeamStatus(const JudianLineup& lineup) {
    const std::span<const JudianHero> heroes = HeroesOf(lineup);
    WarTeamStatus status;
    // The test for an empty team is needed because all_of is true for an empty range. A hero with
    // life 0 that has not fought does not count as fallen.
    const bool fallen = lineup.state != 0 && !heroes.empty() &&
                        std::ranges::all_of(heroes, [](const JudianHero& hero) { return hero.hasFought && hero.life == 0; });
    const bool anyFought = std::ranges::any_of(heroes, [](const JudianHero& hero) { return hero.hasFought != 0; });
    if (fallen) {
        const Player& player = *GetMainPlayer();
        status.state = Fallen;
        // The time is on the long server clock, because GetWarTeamRevivalLeftTime subtracts that
        // clock from it.
        status.revivalTime = player.GetServerTimeLong() - player.GetServerTimeShort() + kRevivalSeconds;
    } else if (lineup.nodeId == 0 || _isBirthPlace(lineup.nodeId)) {
        status.state = lineup.state == 0 && !anyFought ? IdleAtHome : AtHome;
    } else {
        status.state = _isContested(lineup.nodeId) ? OnContestedNode : OnNode;
    }
    m_warTeamStatus[lineup.team] = status;
}

const CHeroTeamMgr::WarTeamStatus* CHeroTeamMgr::GetWarTeamStatus(int team) const {
    return Find(m_warTeamStatus, team);
}

int64_t CHeroTeamMgr::GetWarTeamRevivalLeftTime(int team) const {
    const WarTeamStatus* status = GetWarTeamStatus(team);
    if (!status || status->state != Fallen) return 0;
    // The status stays Fallen after the time has passed, so the difference can go below 0 and is
    // held at 0. With 50 seconds overdue the answer is 0, not -50.
    return std::max<int64_t>(status->revivalTime - GetMainPlayer()->GetServerTimeLong(), 0);
}
