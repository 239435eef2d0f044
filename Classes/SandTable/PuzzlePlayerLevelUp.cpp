// The level-up play: once the alert closes, the camera glides to each newly opened cell in turn, its pieces come up
// and a function cell's building rises, one cell after another. Nothing else acts meanwhile.
#include "App/GameLogic.h"
#include "Data/Records/SandTable.h"
#include "Data/StaticDB_ST.h"
#include "Net/NetCenter/SandTable.h"
#include "SandTable/PuzzlePlayer.h"
#include "SandTable/SandTableField.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/PuzzleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "UI/SandTable/STAlertFrame.h"
#include "UI/SandTable/STMainFrame.h"

namespace {

// Plays the opening of new cells as a queue of timed calls driven by a frame callback. UpdateSTLvl
// gathers the new plots and raises the flag, and PlayUpgradeSTL turns that flag into a scheduled
// _playFrame. For the plot at m_nPlayIndex the frame callback first fills m_playCalls, then fires
// the calls as m_fPlayClock passes their times, then steps to the next plot. Past the last plot,
// _onPlayEnd wipes the state and brings the rest of the map up to date. A pause drops the callback
// but keeps plots, index, clock and queue, so a resume goes on in the middle of a cell.
constexpr float kClockZero = 1.1920929e-7f;
// These times count from the start of one cell's turn and must rise in the order the calls are
// registered, since _playFrame looks at the front of the queue alone. The glide starts at 0.5 and
// is given 0.4, so it ends at 0.9, just after the pieces appear at 0.8.
constexpr float kCameraAt = 0.5f;
constexpr float kCameraSeconds = 0.4f;
constexpr float kPiecesAt = 0.8f;
constexpr float kBuildingAt = 1.1f;
constexpr float kFunctionEnd = 1.4f;
constexpr float kPlainEnd = 1.1f;

PuzzleScene* Scene() {
    return SceneManager::GetInstance()->HasPuzzleScene() ? SceneManager::GetInstance()->GetPuzzleScene() : nullptr;
}

bool IsFunction(const T_STL_PLOT& plot) {
    return plot.Type >= SandTableField::kFirstFunction && plot.Type <= SandTableField::kLastFunction;
}

}  // namespace

// The first level heard sets the base and plays nothing: unknown, then 5, gives old = 5 and
// returns. A later 7 asks for the plots between 5 and 7. A level above the table's maximum or
// below the known one is ignored.
void PuzzlePlayer::UpdateSTLvl(uint16_t level) {
    if (level > StaticDB_ST::Instance()->GetMaxLevel() || (m_nLevel != kLevelUnknown && level < m_nLevel)) return;
    const uint16_t old = m_nLevel == kLevelUnknown ? level : m_nLevel;
    m_nLevel = level;
    if (level <= old) return;
    StaticDB_ST::Instance()->GetAdditionPlots(m_mapNewPlots, old, level);
    STAlertFrame::Instance()->ShowSTLvlUp();
    m_bPlayLevelUp = true;
}

void PuzzlePlayer::PlayUpgradeSTL() {
    if (!m_bPlayLevelUp) return;
    if (IsShown(STMainFrame::m_pThis)) STMainFrame::m_pThis->Close(true);
    // With no cells to open, the play still has to end properly: this lowers the flag and shows
    // the HUD again.
    if (m_mapNewPlots.empty()) return _onPlayEnd();
    // ClearUpgradeSTL empties the map and lowers the flag, so the plots are moved aside first and
    // both are restored after it. The call itself is needed to reset index, clock and queue and to
    // drop a callback left from an earlier play.
    std::map<uint16_t, const T_STL_PLOT*> plots = std::move(m_mapNewPlots);
    ClearUpgradeSTL();
    m_mapNewPlots = std::move(plots);
    m_bPlayLevelUp = true;
    m_playScheduled = true;
    schedule(&PuzzlePlayer::_playFrame);
}

const T_STL_PLOT* PuzzlePlayer::_playedPlot() const {
    if (m_nPlayIndex < 0 || m_nPlayIndex >= std::ssize(m_mapNewPlots)) return nullptr;
    // The map is walked in key order, so cells open by ascending key and not in the order they
    // were found.
    return std::next(m_mapNewPlots.begin(), m_nPlayIndex)->second;
}

void PuzzlePlayer::_playFrame(float dt) {
    if (m_mapNewPlots.empty() || m_nPlayIndex >= std::ssize(m_mapNewPlots)) return _onPlayEnd();
    // A clock at zero means that this cell's turn has not begun: its calls are queued now and
    // start to fire on later frames.
    if (m_fPlayClock < kClockZero) {
        _playOnce();
        m_fPlayClock += dt;
        return;
    }
    // An empty queue means that the cell is done. The entry for _playWaitEnd keeps the queue
    // filled until the end time, even after the last visible step.
    if (m_playCalls.empty()) return _onAddOneEnd();
    m_fPlayClock += dt;
    if (m_fPlayClock < m_playCalls.front().time) return;
    // The call is copied before the pop destroys its entry. One call at most runs per frame, so a
    // long frame delays late calls but never skips them.
    const auto call = m_playCalls.front().call;
    m_playCalls.pop_front();
    (this->*call)();
}

void PuzzlePlayer::_registerDealyCall(void (PuzzlePlayer::*call)(), float time) {
    m_playCalls.push_back({time, call});
}

void PuzzlePlayer::_playOnce() {
    const T_STL_PLOT* plot = _playedPlot();
    if (!plot) return;
    _registerDealyCall(&PuzzlePlayer::_playMoveCamera, kCameraAt);
    _registerDealyCall(&PuzzlePlayer::_playAddPuzzle, kPiecesAt);
    if (IsFunction(*plot)) _registerDealyCall(&PuzzlePlayer::_playAddBuilding, kBuildingAt);
    _registerDealyCall(&PuzzlePlayer::_playWaitEnd, IsFunction(*plot) ? kFunctionEnd : kPlainEnd);
}

void PuzzlePlayer::_playMoveCamera() {
    const T_STL_PLOT* plot = _playedPlot();
    PuzzleScene* scene = Scene();
    if (!plot || !scene || !scene->GetMapLayer()) return;
    const engine::Point at = scene->GetCellPosition(plot->Id);
    scene->GetMapLayer()->CameraMoveTo(static_cast<int>(at.x), static_cast<int>(at.y), kCameraSeconds);
}

void PuzzlePlayer::_playAddPuzzle() {
    const T_STL_PLOT* plot = _playedPlot();
    if (!plot) return;
    if (PuzzleScene* scene = Scene()) scene->AddPuzzle(plot->Id, plot->ImgId, false);
    // This runs even without a scene, and before _playAddBuilding looks up the field of the same
    // cell.
    _checkCreateField(*plot);
}

void PuzzlePlayer::_playAddBuilding() {
    const T_STL_PLOT* plot = _playedPlot();
    SandTableField* field = plot ? GetField(plot->Id) : nullptr;
    PuzzleScene* scene = Scene();
    if (!plot || !IsFunction(*plot) || !scene) return;
    scene->AddBuilding(plot->Id, plot->ImgId2, 0, 1, field, 1, true, -1);
}

void PuzzlePlayer::_onAddOneEnd() {
    // The zero clock is what makes the next _playFrame begin the following cell.
    m_fPlayClock = 0;
    _updateRegionInfo();
    ++m_nPlayIndex;
}

void PuzzlePlayer::_onPlayEnd() {
    bool askedHeld = false;
    bool builtFunction = false;
    // The plots must be read before ClearUpgradeSTL empties the map. The two flags limit the play
    // to one request and one sync, however many cells were opened.
    for (const auto& [id, plot] : m_mapNewPlots) {
        if (!askedHeld && plot->Type == SandTableField::kSpecialResource) {
            RequestSandTablePvpField(1);
            askedHeld = true;
        }
        if (!builtFunction && IsFunction(*plot)) {
            if (SandTableField* field = GetField(id)) field->SyncSandTableFunc();
            builtFunction = true;
        }
    }
    ClearUpgradeSTL();
    _showHud();
    UpdateResFieldAll();
    UpdateAdvancedEvent();
    m_nAreaDirty |= kDirtyInstant;
}

void PuzzlePlayer::ClearUpgradeSTL() {
    m_nPlayIndex = 0;
    m_mapNewPlots.clear();
    m_fPlayClock = 0;
    m_playCalls.clear();
    // A paused play has already dropped its callback, so a lowered flag leaves nothing to
    // unschedule.
    if (!std::exchange(m_bPlayLevelUp, false)) return;
    if (std::exchange(m_playScheduled, false)) unschedule(&PuzzlePlayer::_playFrame);
}

void PuzzlePlayer::_pausePlayUpgradeSTL() {
    if (m_mapNewPlots.empty() || !m_bPlayLevelUp) return;
    m_bPlayLevelUp = false;
    if (std::exchange(m_playScheduled, false)) unschedule(&PuzzlePlayer::_playFrame);
}

void PuzzlePlayer::_resumePlayUpgradeSTL() {
    // Plots left over while the flag is down mark a paused play. A running one is turned away, so
    // the callback is not scheduled twice.
    if (m_mapNewPlots.empty() || m_bPlayLevelUp) return;
    m_bPlayLevelUp = true;
    m_playScheduled = true;
    schedule(&PuzzlePlayer::_playFrame);
}
