#include "Engine/Slider.h"

#include <algorithm>

namespace engine {

Slider::Slider(Sprite* track, Sprite* progress, Sprite* thumb)
    : m_progress(makeRef<ProgressTimer>(progress, ProgressTimer::Type::Bar)), m_thumb(thumb) {
    setIgnoreAnchorForPosition(false);
    setContentSize(track->getContentSize());
    setTouchEnabled(true);
    for (Node* part : std::initializer_list<Node*>{track, m_progress, thumb}) {
        part->setPosition(getContentSize().center());
        addChild(part);
    }
    setValue(m_minimum);
}

Slider* Slider::fromFiles(const std::string& track, const std::string& progress, const std::string& thumb) {
    Sprite* const parts[] = {Sprite::fromFile(track), Sprite::fromFile(progress), Sprite::fromFile(thumb)};
    return std::ranges::count(parts, nullptr) == 0 ? make<Slider>(parts[0], parts[1], parts[2]) : nullptr;
}

void Slider::setRange(float minimum, float maximum) {
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    setValue(m_value);
}

void Slider::setValue(float value) {
    m_value = std::clamp(value, m_minimum, m_maximum);
    const float share = m_maximum > m_minimum ? (m_value - m_minimum) / (m_maximum - m_minimum) : 0;
    m_progress->setPercentage(share * 100);
    m_thumb->setPositionX(share * getContentSize().width);
}

bool Slider::onTouchBegan(const Touch& touch) {
    const bool hit = containsWorldPoint(touch.location) || m_thumb->containsWorldPoint(touch.location);
    if (!hit || !isVisibleInTree() || getContentSize().isEmpty()) return false;
    onTouchMoved(touch);
    return true;
}

void Slider::onTouchMoved(const Touch& touch) {
    setValue(std::lerp(m_minimum, m_maximum, convertToNodeSpace(touch.location).x / getContentSize().width));
}

}  // namespace engine
