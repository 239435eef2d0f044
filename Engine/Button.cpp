/*
 * Turns touches and setter calls into one current state and shows the background, title and title
 * colour stored for it. Changes to those looks or to the enabled and selected flags end in
 * refresh, which asks getState what to show. Touches pass through setHighlighted, which also zooms
 * the inner node, and reach the owner's handlers through fire.
 */
#include "Engine/Button.h"

#include "Engine/Actions.h"

namespace engine {
namespace {

constexpr float kPressedScale = 1.1f;
constexpr float kZoomSeconds = 0.05f;

// Falls back to the Normal entry, then to a default value. With only a Normal title stored,
// Highlighted shows that title.
template <class Look>
Look lookFor(Button::State state, const std::map<Button::State, Look>& looks) {
    auto found = looks.find(state);
    if (found == looks.end()) found = looks.find(Button::State::Normal);
    return found == looks.end() ? Look() : found->second;
}

}  // namespace

Button::Button(const std::string& title, const std::string& fontName, float fontSize)
    : m_face(makeRef<Node>()),
      m_title(makeRef<Label>(title, fontName, fontSize)),
      m_titles{{State::Normal, title}},
      m_titleColors{{State::Normal, kWhite}} {
    setIgnoreAnchorForPosition(false);
    setTouchEnabled(true);
    addChild(m_face);
    m_face->addChild(m_title);
    setContentSize(m_title->getContentSize());
}

void Button::setBackground(State state, NineSlice* background) {
    if (background) {
        m_backgrounds[state] = background;
    } else {
        // Erased rather than stored as null, so that the state falls back to the Normal
        // background.
        m_backgrounds.erase(state);
    }
    refresh();
}

void Button::setTitle(State state, const std::string& title) {
    m_titles[state] = title;
    refresh();
}

void Button::setTitleColor(State state, Color3 color) {
    m_titleColors[state] = color;
    refresh();
}

void Button::setTitleFontSize(float pixels) {
    m_title->setFontSize(pixels);
}

void Button::setEnabled(bool enabled) {
    m_enabled = enabled;
    // Disabling ends a press in progress. The refresh below is still needed, as setHighlighted
    // returns early when the highlight stays the same.
    setHighlighted(m_highlighted && enabled);
    refresh();
}

void Button::setSelected(bool selected) {
    m_selected = selected;
    refresh();
}

// Disabled wins over a press, and a press over selection: a selected button looks Highlighted
// while it is held.
Button::State Button::getState() const {
    if (!m_enabled) return State::Disabled;
    if (m_highlighted) return State::Highlighted;
    return m_selected ? State::Selected : State::Normal;
}

void Button::setContentSize(const Size& size) {
    Layer::setContentSize(size);
    m_face->setPosition(size.center());
    refresh();
}

void Button::setHighlighted(bool highlighted) {
    if (std::exchange(m_highlighted, highlighted) == highlighted) return;
    m_face->stopAllActions();
    m_face->runAction(actions::scaleTo(kZoomSeconds, highlighted && m_zoomOnTouchDown ? kPressedScale : 1));
    refresh();
}

void Button::refresh() {
    m_title->setString(lookFor(getState(), m_titles));
    m_title->setColor(lookFor(getState(), m_titleColors));

    const Ref<NineSlice> background = lookFor(getState(), m_backgrounds);
    // States may share one background, which then stays attached.
    if (background != m_shownBackground) {
        m_face->removeChild(m_shownBackground);
        m_face->addChild(background, -1);
        m_shownBackground = background;
    }
    if (background) background->setContentSize(getContentSize());
}

void Button::fire(Event event) {
    // A copy, as the handler may replace itself.
    if (const auto handler = m_handlers[event]) handler();
}

void Button::onExit() {
    setHighlighted(false);
    // Cuts short the zoom back that setHighlighted may just have started and sets the scale at
    // once, so that the button does not come back half swollen.
    m_face->stopAllActions();
    m_face->setScale(1);
    Layer::onExit();
}

bool Button::onTouchBegan(const Touch& touch) {
    if (!m_enabled || !isVisibleInTree() || !containsWorldPoint(touch.location)) return false;
    setHighlighted(true);
    fire(Event::TouchDown);
    return true;
}

void Button::onTouchMoved(const Touch& touch) {
    setHighlighted(m_enabled && containsWorldPoint(touch.location));
}

void Button::onTouchEnded(const Touch& touch) {
    // Cleared first, so that the handler finds the button no longer held.
    setHighlighted(false);
    if (m_enabled) fire(containsWorldPoint(touch.location) ? Event::TouchUpInside : Event::TouchUpOutside);
}

void Button::onTouchCancelled(const Touch&) {
    setHighlighted(false);
    fire(Event::TouchCancel);
}

}  // namespace engine
