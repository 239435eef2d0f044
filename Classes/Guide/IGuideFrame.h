// The base of the guides that each introduce one feature. A guide is a screen above the tutorial overlay that owns
// the touches while it is shown: it swallows every touch, and a touch on its current target performs the step that
// the pointed control would have performed, then moves the guide on. A touch that ends the guide on a control whose
// work the last step did not do goes on to that control, which takes it as its own press. Each step shows a text box
// beside a highlighted control, points the hand at a control, or both.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <cstdint>
#include <string>
#include <string_view>

#include "Data/Text.h"
#include "Engine/Object.h"
#include "Engine/Sprite.h"
#include "Engine/Touch.h"
#include "UIKit/BaseFrame.h"

class Controls;
class D_Canvas;
class D_Control;
class D_Image;
class D_Label;
class INode;

class IGuideFrame : public BaseFrame, public engine::TouchDelegate {
public:
    static constexpr int kTouchPriority = -222;
    static constexpr int kSkipPriority = -223;

    IGuideFrame(std::string layoutFile, int32_t guideBit);
    ~IGuideFrame() override;

    void Show() override;
    void Close(bool animate = true) override;

    // Re-reads the world while the guide is current; may move the sub-step and run it.
    virtual void CheckStep() = 0;
    // Whether the controller may drop the guide.
    virtual bool IsFinish() = 0;
    // Whether the guide starts now; a guide that starts shows itself.
    virtual bool CheckBegin() = 0;
    // Ends the guide without finishing it; it is offered again from the start.
    virtual void Pause() = 0;

    bool onTouchBegan(const engine::Touch& touch) override;

    int32_t GetGuideBit() const { return m_guideBit; }
    int GetSubStep() const { return m_subStep; }
    // The node a touch must hit to move the guide on; null when any touch does.
    engine::Node* GetTouchTarget() const { return m_touchTarget; }
    D_Canvas* GetCurrentBox() const { return m_curBox; }
    // What the current step points at or explains; null when nothing.
    engine::Node* GetPointedTarget() const { return m_pointed; }
    // While the guide itself changes the screens, for its next step.
    bool IsActing() const { return m_ownDeeds > 0; }
    // What else the step explains and its card leaves in sight, such as a list's first rows; empty when nothing.
    const engine::Rect& GetExplainedArea() const { return m_explained; }
    // A part of the screen that a card keeps off, and what covering a square pixel of it costs the card's place.
    struct KeepOff {
        engine::Rect area;
        float weight;
    };
    // What covering a square pixel of a part costs, from which a card never covers it where any place is free of it:
    // what the step explains, bar a list's later rows, which it leaves in sight where there is room.
    static constexpr float kMustStayInSight = 4;
    // Each part of what the step explains, a list's later rows shown included.
    const std::vector<KeepOff>& GetExplainedParts() const { return m_explainedParts; }
    // What words shown with the guide's card, such as a toast or a celebration's caption, keep off: the card, what it
    // points at and explains, and the building or site of the city that it speaks of. Empty while no card is shown.
    std::vector<engine::Rect> CardAndWhatItNames() const;
    // Of the current guide, where one is shown.
    static std::vector<engine::Rect> CurrentCardAndWhatItNames();
    // The hand that the current step shows, whose position is its fingertip; null when the step shows none.
    INode* GetHand() const;
    // True when the state allows a guide over the city: no battle, watch, report or visit is shown.
    static bool IsPlayShow();
    void setSkipVisible(bool visible);
    // While a feature screen offers the guide, that screen stays up under it.
    void SetOfferedByScreen(bool offered) { m_offeredByScreen = offered; }
    // A modal window that the guide neither opened nor points into lies over it: the guide, its veil and its hand
    // step aside and leave every touch to that window until it closes, when the step goes on where it was.
    bool IsStandingAside() const { return m_standingAside; }
    // Hides the guide while a window that covers it is up, and shows it again when none is; `opening` is a window
    // that is being opened.
    void ReviewCover(const BaseFrame* opening = nullptr);
    // Keeps the skip button off the window open under the guide and off what the step points at; called every tick,
    // since windows open and close between steps.
    void KeepSkipClear() { _keepSkipClear(m_skipAvoid); }
    // Moves the hand and the overlay's focus with what the step points at, such as a bar of buttons that slides in
    // after the step began, and places the card again as the window under it fills; called every tick.
    void KeepOnTarget();

protected:
    // Performs the current sub-step and moves it on.
    virtual void _doStep() = 0;
    // The four guides of the first dungeon battle show a skip button.
    virtual bool _isDungenBattleGuide() const { return false; }

    void _initUI() override;
    void _initData() override;

    void _closeAll();
    // Shows `box` with `text`; beside `target` when there is one, pointing the hand at it when `hand` is true. The
    // card also leaves what `explains` names in sight where the window allows: a list's first rows, and its later rows
    // where there is room, or another control's area.
    void _setContent(D_Canvas* box, TextId text, engine::Node* target, bool hand,
                     std::initializer_list<const engine::Node*> explains = {});
    void _setContentOf(D_Canvas* box, TextId text, engine::Node* target, bool hand,
                       std::span<const engine::Node* const> explains);
    // Where a card of this size goes, lower-left corner in the window: beside what the step points at, and clear of
    // it, of the title and close button of the window that holds it, and of the skip button.
    // How a side card's words and Next share it: the Next under the words as the layout has it, no Next (a hand shows
    // the way on) and the words to the card's foot, or a flat card with its Next beside the words.
    enum class CardLayout { NextUnder, NoNext, NextBeside };
    struct CardPlace {
        engine::Point at;
        bool sound = false;  // it covers nothing that the step explains, nor lies across the frame of its window
        bool clear = false;  // nor the window's head and tabs, the skip button or a list's later rows
        bool free = false;   // nor any button or words of the window, and it stands beside what it points at
        float scale = 1;
        engine::Size shape;  // the card's size before its scale
        CardLayout layout = CardLayout::NextUnder;
        // What it covers of the window's head, tabs, skip button and a list's later rows, then of its other words and
        // buttons, by area and weight.
        std::pair<float, float> covered;
    };
    CardPlace _cardPlace(engine::Size card, const engine::Rect& aim, const engine::Node* target) const;
    // The best of every shape and size for a card of these words, with or without its Next, beside `aim`.
    CardPlace _bestCardPlace(const std::string& words, bool next, const engine::Rect& aim, const engine::Node* target);
    void _putCard(D_Canvas* box, const CardPlace& place);
    // The side cards' own shape, as their layout draws it, and the margins of their words and Next within it.
    struct CardShape {
        struct Margins {
            float left = 0, bottom = 0, right = 0, top = 0;
        };
        engine::Size size;
        Margins words;
        engine::Point next;  // from the card's nearer side and its foot
        bool nextFromLeft = false;
    };
    void _learnCardShape();
    // The margins of a side card's words laid out so, beside a Next of this width.
    CardShape::Margins _wordsMargins(CardLayout layout, float nextWidth) const;
    // Gives a side card another size, its words and Next laid out in it as the layout lays them, or as `layout` says.
    void _shapeCard(D_Canvas* box, engine::Size size, CardLayout layout = CardLayout::NextUnder);
    // The size of a side card of this width that holds `words` laid out so: no taller than its words and Next need, so
    // that a card of a line or two leaves what lies under it in sight rather than cover it with empty parchment.
    engine::Size _fittedCard(const std::string& words, float width, CardLayout layout);
    // Makes a card of the layout's width as tall as `words` need at the cards' type, and never shorter than its layout.
    void _holdWords(D_Canvas* box, const std::string& words);
    CardShape m_cardShape;
    // Where the hand's palm lies from its fingertip: below it, above it for a control whose caption lies beneath, or
    // on its right for a card whose figures lie under its middle and whose name lies above it.
    enum class HandReach { FromBelow, FromAbove, FromTheSide };
    // Points the hand and the overlay's focus at a node.
    void _setHand(engine::Node* node, bool circle = false, HandReach reach = HandReach::FromBelow);
    // Shows the hand alone, its fingertip on a point of the screen.
    void _showHand(engine::Point at, HandReach reach = HandReach::FromBelow);
    // Puts the skip button beside the window open under the guide, or at its home when none is; then moves it to the
    // screen's other side while it would cover `target`.
    void _keepSkipClear(const engine::Rect& target);
    // The control of a shown screen that a step points at; see `GuideTarget`.
    D_Control* _target(const Controls& screen, std::string_view path) const;
    template <class T>
    T* _target(const Controls& screen, std::string_view path) const {
        return dynamic_cast<T*>(_target(screen, path));
    }
    void onTouchClick(const engine::Touch& touch);
    // Whether a touch lands where the step waits for one: inside its target's hit area, or anywhere without a target.
    bool _hits(const engine::Touch& touch) const;
    // The step that ends the guide has done what the control under the hand does, so the tap goes no further.
    void _actedForTheTap() { m_actedForTheTap = true; }
    void _registerTouches();
    void _removeTouches();
    void _skipDungenBattle(D_Control* sender);
    // Windows that open during a deed of the guide are its own steps' windows.
    struct OwnDeed {
        explicit OwnDeed(IGuideFrame& guide) : m_guide(guide) { ++m_guide.m_ownDeeds; }
        ~OwnDeed() { --m_guide.m_ownDeeds; }
        OwnDeed(const OwnDeed&) = delete;
        OwnDeed& operator=(const OwnDeed&) = delete;
        IGuideFrame& m_guide;
    };

    // The step has asked for a window that opens later, in answer to the server: that window is the step's own.
    void _awaitOwnWindow() { m_awaitingOwnWindow = true; }

    // What the steps of most guides do.
    void _centreCameraOn(INode* node);
    void _select(class Building* building);
    void _deselect();

    int32_t m_guideBit;
    int m_subStep = 0;
    D_Canvas* m_handLayer = nullptr;
    INode* m_hand = nullptr;  // the last hand shown in the hand layer, which owns it
    D_Canvas* m_centreBox = nullptr;
    D_Canvas* m_leftBox = nullptr;
    D_Canvas* m_rightBox = nullptr;
    D_Canvas* m_curBox = nullptr;
    D_Control* m_stepBtn = nullptr;
    engine::Node* m_touchTarget = nullptr;
    float m_touchMargin = 0;
    D_Canvas* m_skipCanvas = nullptr;
    std::optional<engine::Point> m_skipHome;  // where the layout puts the skip button
    bool m_skipWanted = false;                // the guide shows its skip button, where the open window leaves it room
    engine::Rect m_skipAvoid;                 // what the step points at
    const INode* m_named = nullptr;           // the building a card over the city speaks of, which it keeps off
    D_Image* m_skipImage = nullptr;
    D_Label* m_skipLabel = nullptr;
    bool m_offeredByScreen = false;

private:
    void _topChanged(bool opened, const BaseFrame* screen);
    void _pointAt(engine::Node* target);

    // What the card on show was placed for, to place it again as the window under it fills, such as a list's rows
    // and pager that come with the server's answer.
    struct Placing {
        D_Canvas* box = nullptr;
        TextId text;
        engine::Ref<engine::Node> target;
        bool hand = false;
        std::vector<engine::Ref<engine::Node>> explains;
        int parts = 0;     // of the window under it, shown when it was placed
        int placings = 1;  // of the card in this step
    };
    std::optional<Placing> m_placing;
    int ShownParts() const;
    void _placeAgainAsTheWindowFills();

    int m_ownDeeds = 0;
    engine::Node* m_pointed = nullptr;         // what the step points at, or null
    engine::Point m_holeFromAim;               // the hole's middle from where the pointed control is aimed at
    engine::Rect m_explained;                  // what else the card leaves in sight, or empty
    std::vector<KeepOff> m_explainedParts;     // its parts, with what covering each costs a card
    std::vector<engine::Rect> m_openings;      // the fields of a form that a card waiting for its Next lets answer
    std::vector<const BaseFrame*> m_covering;  // modal windows opened over the step by something else
    bool m_standingAside = false;
    bool m_awaitingOwnWindow = false;
    bool m_actedForTheTap = false;
};

// The control at `path` in `screen` that a step of `guide` points at. A screen that is there but lacks it is a fault
// of the guide or of the layout: it is reported under the guide's name, which fails a test, and the step goes on
// without its target, as the player sees it. A screen that is not there reports nothing.
D_Control* GuideTarget(std::string_view guide, const Controls& screen, std::string_view path);

// A touch forwarder in the overlay's top layer. Nothing gives it a target, so it lets every touch through.
class GuideTouchNode : public engine::Sprite, public engine::TouchDelegate {
public:
    using Callback = void (BaseFrame::*)(const engine::Touch&);

    static GuideTouchNode* Instance();
    static GuideTouchNode* m_pThis;

    void SetTouchEvt(BaseFrame* screen, Callback callback);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    BaseFrame* m_screen = nullptr;
    Callback m_callback = nullptr;
};
