// A push button with a nine-slice background and a title for each state. Anchored at its centre.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Engine/Label.h"
#include "Engine/Layer.h"
#include "Engine/NineSlice.h"

namespace engine {

// It swallows the touches on it while it is enabled and visible. A state without a look of its own has the normal one.
class Button : public Layer {
public:
    enum class State { Normal = 1, Highlighted = 2, Disabled = 4, Selected = 8 };
    enum class Event { TouchDown, TouchUpInside, TouchUpOutside, TouchCancel };
    static constexpr State kStates[] = {State::Normal, State::Highlighted, State::Disabled, State::Selected};

    // As large as its title until `setContentSize` says otherwise.
    explicit Button(const std::string& title = "", const std::string& fontName = Label::kDefaultFont,
                    float fontSize = 12);

    void setBackground(State state, NineSlice* background);
    void setTitle(State state, const std::string& title);
    void setTitleColor(State state, Color3 color);
    void setTitleFontSize(float pixels);
    const std::string& getCurrentTitle() const { return m_title->getString(); }

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    void setSelected(bool selected);
    State getState() const;
    // On by default: the button swells a little while it is held.
    void setZoomOnTouchDown(bool zoom) { m_zoomOnTouchDown = zoom; }
    // One handler for each event.
    void setHandler(Event event, std::function<void()> handler) { m_handlers[event] = std::move(handler); }

    void setContentSize(const Size& size) override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void setHighlighted(bool highlighted);
    void refresh();
    void fire(Event event);

    Ref<Node> m_face;  // holds background and title, so that zooming leaves the touch area alone
    Ref<Label> m_title;
    Ref<NineSlice> m_shownBackground;
    std::map<State, Ref<NineSlice>> m_backgrounds;
    std::map<State, std::string> m_titles;
    std::map<State, Color3> m_titleColors;
    std::map<Event, std::function<void()>> m_handlers;
    bool m_enabled = true;
    bool m_selected = false;
    bool m_highlighted = false;
    bool m_zoomOnTouchDown = true;
};

}  // namespace engine
