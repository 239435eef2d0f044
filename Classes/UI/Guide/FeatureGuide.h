// What most feature guides share: their layout, their place over the overlay, locking the city's camera while they
// run, and reporting their bit when they close.
#pragma once

#include "Guide/IGuideFrame.h"

class Building;
class D_Control;
class INode;
class SelfScene;

class FeatureGuide : public IGuideFrame {
public:
    explicit FeatureGuide(int32_t guideBit, std::string layoutFile = "GuideFrame.xml");

    void Close(bool animate = true) override;
    void Pause() override;
    bool IsFinish() override { return !IsShow(); }
    void CheckStep() override {}

protected:
    void _initData() override;
    // Whether the data step makes the guide current and starts it at sub-step 0.
    virtual bool _startsItself() const { return true; }
    // The city display's control that the guide points at, found once per showing.
    virtual const char* _hudControl() const { return nullptr; }

    // Runs `_doStep` again from another sub-step.
    void _goTo(int subStep);
    // Shows the guide when it is not shown, and runs the step when it is.
    void _moveTo(int subStep);
    void _text(D_Canvas* box, TextId text, D_Control* target = nullptr, bool hand = false,
               std::initializer_list<const engine::Node*> explains = {});
    // The middle card about a building or site of the city, brought into view first: the card keeps off it, and off
    // the plate over it that says what it offers.
    void _textAbout(D_Canvas* box, TextId text, INode* named);
    D_Control* _hud(const char* path) const;
    // A modal screen is up, or the arena's line-up editor, which stays out of the stack of screens: a queued guide
    // waits until it is gone.
    static bool _screenUp();
    // Its node on the city map.
    static INode* _nodeOf(const Building* building);
    // The first shop cell that builds this kind, scrolled into view; null when there is none.
    static D_Control* _shopCellBuilding(int baseId);
    static SelfScene* _home();

    // The steps by which several guides buy a building from the shop and place it.
    // Opens the shop and points at its tab of buildings.
    void _pointAtShopTabs();
    // Points at the cell that builds this kind; false when the shop sells none.
    bool _pointAtShopCell(int baseId);
    // Closes the shop and starts placing this kind, pointing at the confirm control; false when placing did not start.
    bool _startPlacing(int baseId);
    // The player's arena, where the arena's guide and the league's begin; null before it is built.
    static Building* _arena();
    // Hides the centre box, brings `m_building` to the middle of the camera and points at it.
    void _pointAtBuilding();
    // The centre card that tells of `m_building`, with the building in sight beside it and the rest of the town clear
    // of the display, wherever the player or an earlier view left the camera.
    void _tellOfTheBuilding(TextId text);
    // `m_building` is picked on the map already, with `button` among its buttons up: a step that would point at the
    // building has nothing to ask, and the hand goes straight to the button.
    bool _pickedWith(const D_Control* button) const;
    // Points at the city display's speed-up button for the selected building.
    void _pointAtSpeedUp(Building* building);

    Building* m_building = nullptr;
    INode* m_node = nullptr;
    D_Control* m_hudControl = nullptr;
};

// The guide that a bit belongs to, created on first use; null for a bit whose guide the game does not offer.
// `teamDefence` picks between the two guides that share the team bit.
IGuideFrame* FeatureGuideFor(int32_t bit, Building* building = nullptr, bool teamDefence = false);
