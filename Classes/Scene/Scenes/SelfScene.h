// The player's own city. Each section below has a source file of its own in Scene/Scenes/SelfScene/.
#pragma once

#include "Model/Gates.h"

#include <functional>
#include <limits>
#include <optional>

#include "Data/Text.h"
#include "Scene/Scenes/BaseScene.h"

class D_Canvas;
class D_Control;
class D_Image;
class D_Label;
class PlayerBase;
class WallNode;
struct T_BuildInfo;
enum class BuildingKind;

// The areas of the home map, and its decorations in the order of its file.
enum class HomeArea {
    Ground = 0,
    MonsterCamp = 1,
    BulletinBoard = 2,
    TeamSite = 3,
    SandTableGate = 4,
    GuildMarket = 5
};
enum class HomeLandmark {
    MonsterCamp = 0,
    SandTableGate = 1,
    BulletinBoard = 2,
    TeamSite = 3,
    Bird = 4,
    Caravan = 5,
    Signpost = 8  // by the road to the team camp
};

class SelfScene : public BaseScene {
public:
    // The tag of the line under a site's button that says what opens its mode.
    static constexpr int kSiteWayLine = 0x3A7F;

    SelfScene();
    ~SelfScene() override;
    // The part of the window that the display's buttons leave free, its foot at `bottom` where given.
    static engine::Rect OpenPart(std::optional<float> bottom = std::nullopt);
    // The city's usual zoom, which shows the ground's width in a little over two windows.
    float UsualZoom() const;

    // ---- The city

    // Returns the number of pieces that LoadMap has to show.
    virtual int Init();
    bool LoadMap(int& piece);
    void ResetAll() override;
    // Frames the keep, the treasury and the caravan in the part of the window that the city's buttons leave free,
    // zooming out from the usual scale only as far as that needs. Called once the buildings stand.
    void ShowTheTown();
    // Moves the camera the least way that brings a picked building clear of the city's buttons, its row of buttons
    // `rowHeight` tall along the window's foot; a camera that a guide holds still stays.
    void BringClearOfTheDisplay(const INode* node, float rowHeight);
    // Turns the camera to what a guide, a task or an offer shows, so that it stands in the open in the middle of the
    // window, moved as little as keeps every other place that takes a tap either wholly in the open or wholly out of
    // the window, zooming out a little where that helps and `zooms` allows it; a camera that a guide holds still moves
    // at once and is held again there.
    void ShowInTheOpen(const INode* node, float seconds = 0, bool zooms = true);

    void AddBuilding(Building* building, bool playEffect) override;
    // After a change of level or kind.
    void ReplaceBuilding(Building* building, INode* oldNode);
    void ReplaceBatchBuilding(const std::vector<Building*>& walls);
    // To the cell of its record.
    void ReplaceNode(Building* building);
    void UpdateSoldierLevel(int soldierId, int level);
    // A screen or panel is open that takes the player's taps.
    static bool IsCoveredByScreen();

    // ---- Placing a new building

    // An `x` of -1 leaves the place to the scene. Returns whether the place is free.
    bool TestAddBuilding(int baseId, int area, int x, int y);
    // Offers the next wall or trap beside the one built on that cell.
    void ContinuouslyBuild(int baseId, int x, int y);
    void DoBuildingCreate();
    INode* GetTestAddNode() const { return m_placing; }
    // The placing form's button that confirms the place; null before the first placing.
    D_Control* GetPlacingOkButton() const;

    // ---- Picking and moving

    // As if the player had tapped there.
    void TouchMap(int area, int x, int y, INode* node) { MapTouched(area, x, y, node); }
    // The buttons that a touched site shows, in the order in which it adds them; null past the last.
    INode* GetSiteButton(size_t index) const {
        return index < m_siteButtons.size() ? m_siteButtons[index].node.get() : nullptr;
    }
    void RemoveSiteButtons();
    // The shown buttons' lines say what opens their modes anew, as the power or the city that they wait for changes.
    void UpdateSiteButtonLines();
    void MoveNode(INode* node);
    void NodeMoveEnd(bool withEffects);
    void RefreshSelectedStatus(const Building* building);
    // Picks the longer straight run through the selected wall.
    void SelectAllWall();
    // Returns whether the run fits there.
    bool RotateSelected();
    std::vector<Building*> GetWallArray() const;
    // A null building removes the ellipse.
    void SetEllipseBase(INode* node, const Building* building);

    // ---- Indicators

    void SetBuildingGainres(Building* building);
    void UpdateBuildingProgress(Building* building);
    void CreateHpProgress(INode* node, float maximum, float value);
    void ModifyHpProgress(INode* node, float difference);
    void RemoveHpProgress(INode* node);

    // Each applies to one kind of building and ignores any other, and null. The first calls all that follow it.
    void UpdateBuildingTips(Building* building);
    void UpdateBarrackSpace(Building* building);
    void UpdateHeroSiteSpace(Building* building);
    void UpdateHeroUpgrade(Building* building);
    void UpdatePropRoomSpace(Building* building);
    void UpdateRacingFight(Building* building);
    void UpdateTraining(Building* building);
    void UpdateKeepUpgrade(Building* building);
    void UpdateConsortiaBuilding(Building* building);

    void UpdateChallengeConsoritaBoss(Building* building, bool open);
    void UpdateDefensiveBattleTip();
    void UpdateTeamDungeonTip();
    void UpdateSandTableTip();
    void UpdateCarvanTip();
    void SetBulletinBoardStatus(int status);
    // What the city draws over its buildings keeps off its display, where it folds away; the speech-bubble tips also
    // keep off one another and never shrink below a readable size on the screen, however far the map zooms out.
    void KeepWorldMarksClear();
    // A tip keeps the words of its first showing: after a change of language each is made again.
    void RewordTips();
    // Where a building's pictures stand on the window, without its tips.
    static engine::Rect PictureOf(const INode* node) { return PlaceOf(node).picture; }
    // The same with its tips, such as the plate that says what a site offers.
    static engine::Rect SightOf(const INode* node);
    // Where the player's buildings and the city's sites stand on the window, with their tips; their trees and rocks
    // aside: what the view shows the player, which a celebration keeps off.
    std::vector<engine::Rect> SightsOfTheTown() const;

protected:
    virtual void InitPlayer();
    virtual void OnSelectAllWallEnd();
    virtual void MapTouched(int area, int x, int y, INode* node);
    virtual void OnMoveEnd(INode* node, bool deselect, bool* placed);
    void OnMoveBegin(INode* node);
    void OnNodeMoving(INode* node, bool valid);
    void OnEnterFrame(float dt);
    void PlayUpdateAction(INode* node);
    Cell FindCellPos(int baseId) const;
    // Whether a building's outer footprint `size` cells across fits with its corner at (`left`, `top`) and `room` cells
    // of free ground round it.
    bool Fits(int size, int left, int top, int room) const;

    PlayerBase* m_player = nullptr;
    bool m_moveValid = true;

private:
    void OnMapEnter();
    // Leaving the city ends a placement and drops the selection.
    void OnMapExit();
    void LaoYingMoveEnd(INode* bird);
    float MapZoom() const;
    INode* GetLandmark(HomeLandmark landmark) const;

    // ---- The camera

    void SettleTheFirstView();
    // Back home from a battle or another mode, the city shows where the player left it, moved only as far as takes
    // what is half under the display out from under it.
    void SettleTheViewComeBackTo();
    // Whether a building of the player's, its trees and rocks aside, stands with its middle in the open part of the
    // window: a corner of one cut by the window's edge is not the town.
    bool ShowsTheTown() const;
    // The keep, and the treasury and the caravan where they stand: what a view of the town shows.
    std::vector<const INode*> TownSights() const;
    // An offer the player dragged against the display, once the finger lets go, comes back into the open with its
    // buttons, the camera moving the least way that brings it there.
    void BringTheDraggedOfferClear();
    // The city's display stands whole over the city, which no tutorial step holds.
    static bool DisplayStandsWhole();

    // The window's boxes of the pictures and words of the city's display and its side panels.
    static std::vector<engine::Rect> DisplayParts();
    // A change of the camera: the map zooms by `zoom` round the window's middle, then moves by `shift` on the window.
    struct View {
        float zoom = 1;
        engine::Point shift;
    };
    // What a building or a site shows on the window: its pictures, and apart its speech-bubble tips, which keep their
    // size as the map zooms.
    struct Place {
        engine::Rect picture;
        std::vector<engine::Rect> tips;
        float weight = 1;  // of its showing only in part
        // Its box on the window after the change, round the window's middle `centre`.
        engine::Rect seen(const View& view, engine::Point centre) const;
    };
    static Place PlaceOf(const INode* node);
    static std::vector<Place> PlacesOf(const std::vector<const INode*>& nodes);
    // The buildings, the sites and, `withOffer`, the offer.
    std::vector<Place> TappablePlaces(bool withOffer = true) const;
    // How many of them show in part, cut by the window's edge (where `edges`) or under the display.
    int HalfHidden(bool edges = true) const;
    // Which buildings and sites, their trees and rocks aside, lie in part under the display with the map moved by
    // `shift` on the window: one mark for each of the tappable places, in their order.
    std::vector<bool> UnderTheDisplayAt(engine::Point shift) const;
    // The view that keeps the sights in the open, the first `required` of them whatever else it costs, their middle
    // nearest the window's point `wanted`, and the fewest other places half hidden. A camera that `turnsTo` one place,
    // as a guide's step does, weighs a place under the display above one cut by the window's edge, and comes back to
    // the city's usual zoom rather than keep the zoom of the moment. A camera that `holdsStill` weighs its move as
    // much as a guide's turn does: it moves to take places out from under the display, and hardly for the window's
    // edge.
    View OpenView(const std::vector<Place>& sights, engine::Point wanted, size_t required, bool zooms,
                  bool turnsTo = false, bool closer = false, bool holdsStill = false) const;
    std::pair<engine::Point, engine::Point> ShiftBounds(float factor) const;
    void MoveCamera(const View& view, float seconds);

    void InitBuildForm();
    // Where a building is offered, and the camera's view of it; no view where the camera stays.
    struct OfferPlace {
        Cell cell;
        std::optional<View> view;
    };
    // The free ground nearest `near` (a cell) where the offer's buttons stand clear of every neighbour and that the
    // camera can show with the offer in the open and the fewest other places half hidden, at the player's zoom or,
    // where no view there leaves every building and site whole, a little further out; none where no ground is free.
    std::optional<OfferPlace> FindOfferPlace(int baseId, Cell near) const;
    // What keeps a box on the window out of the open: the window's edge, the display's parts and a clearance round
    // them.
    class Cover;
    // Its steps: the free places whose offer stands clear of its neighbours and the sites, with how far each lies and
    // the move on the window that takes the offer there; each view of them, with what it leaves half hidden; the best
    // view of one place at one of the offer's zooms; and the place, a band of the nearest at a time.
    struct OfferCandidate {
        float away;
        Cell cell;
        engine::Point shift;
    };
    struct WeighedView {
        View view;
        int halfHidden = 0;  // buildings and sites
        int under = 0;       // of those, under the display rather than cut by the window's edge
        float weight = 0;
    };
    struct OfferFound {
        int halfHidden = std::numeric_limits<int>::max();
        int under = std::numeric_limits<int>::max();
        float cost = std::numeric_limits<float>::max();
        OfferPlace place;
    };
    std::vector<OfferCandidate> ClearOfferPlaces(int baseId, Cell near) const;
    std::optional<OfferPlace> NearestFreeGround(int baseId, Cell near) const;
    // The share of the map's zoom that an offer's view tries `zoom`-th.
    float OfferZoom(size_t zoom) const;
    // `widerAt`: only at that zoom, the views that bring the offer anywhere into the free part, not only near its
    // middle.
    std::vector<std::vector<WeighedView>> WeighOfferViews(const std::vector<OfferCandidate>& places, const Cover& cover,
                                                          std::optional<size_t> widerAt = std::nullopt) const;
    // `fewestUnder` puts the fewest places under the display before the fewest half hidden; else it only breaks ties.
    OfferFound BestOfferView(const OfferCandidate& place, size_t zoom, const std::vector<WeighedView>& views,
                             const Cover& cover, bool fewestUnder = false) const;
    OfferPlace PickOfferPlace(const std::vector<OfferCandidate>& places,
                              const std::vector<std::vector<WeighedView>>& views, const Cover& cover) const;
    // The cells where the offer may stand and how far each lies from `near`, the nearest first: `roomy`, those with a
    // road's width of free ground round them, else all where it fits; none further than a little beyond the nearest,
    // twice as far, or, where none of those stands clear, anywhere on the ground.
    enum class OfferReach { Near, Further, Anywhere };
    std::vector<std::pair<float, Cell>> OfferCandidates(int baseId, Cell near, OfferReach reach, bool roomy) const;
    bool OfferStandsClear(const T_BuildInfo& info) const;
    // Whether the offer moved by `shift` on the window stands in the open in the view.
    bool OfferInTheOpen(const View& view, engine::Point shift) const;
    bool ButtonsClearAt(engine::Point shift) const;
    // Whether the offer moved by `shift` on the window lies off every site round the town and off the words over it,
    // as the team camp's gate line ran across an offered barracks.
    bool OfferClearOfTheSites(engine::Point shift) const;
    // The window's boxes of the offer's two buttons, and of the pictures of the buildings and sites beside it.
    std::vector<engine::Rect> OfferButtons() const;
    std::vector<engine::Rect> NeighbourPictures() const;
    INode* EndPlacing();
    void OnTestAddNodeChanged(bool free);
    void OnBtnBuilding_OkClick(D_Control*) { DoBuildingCreate(); }
    void OnBtnBuilding_CancelClick(D_Control*) { EndPlacing(); }

    void PlayMoveEndAction(INode* node);
    std::vector<INode*> WallRunThrough(INode* wall, Cell step) const;
    void PutDownWallGroup(bool placed);
    void MoveWallRecords(const std::vector<engine::Ref<INode>>& walls);

    // ---- The sites around the city

    // Both return whether the touch was theirs.
    bool TouchSiteButtons(const INode* node, engine::Point point);
    bool TouchSite(HomeArea site);
    // The signpost shows the way to the team camp, whose buttons say what opens its modes.
    bool TouchSignpost(INode* node, engine::Point point);
    // A mode's button over its site; while the mode's way is shut it is grey, counts nothing and says what opens it.
    void BringTheSiteButtonsIntoView(HomeArea site);
    void AddSiteButton(HomeArea site, int nodeId, float offset, TextId caption, int count, Way way,
                       std::function<bool()> open);

    void _onImgCollectClick(D_Control* bubble);
    bool _onImgCheckClick(D_Control*) { return !IsCoveredByScreen(); }
    D_Canvas* MakeCollectBubble(const Building* mine);

    struct SiteButton {
        engine::Ref<INode> node;
        std::function<bool()> open;  // false when the mode is still closed
        float scale = 1;             // its own, which it leaves for none while it lies under the display
        Way way = Way::MonsterAttack;
    };

    int m_piecesShown = 0;
    bool m_reshown = false;
    bool m_firstViewToSettle = false;
    bool m_viewComeBackToToSettle = false;
    bool m_offerDragged = false;  // and not yet brought clear of the display since the finger let go
    float m_birdClock = 0;
    float m_tipsZoom = 0;  // the map's zoom that the tips were last fitted to
    std::vector<SiteButton> m_siteButtons;

    engine::Ref<D_Canvas> m_buildForm;
    D_Image* m_okImage = nullptr;
    engine::Ref<INode> m_placing;

    engine::Ref<WallNode> m_wallGroup;
    engine::Ref<INode> m_wallToPickAgain;
    bool m_puttingDownWalls = false;
    bool m_moveEffects = true;
};

// The one that the scene manager holds.
SelfScene* HomeScene();
