// Recycles the labels of floating numbers, which come and go many times a second.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <unordered_map>

#include "Engine/Color.h"
#include "Engine/Object.h"

class D_Label;
class INode;

class LabelManager : public engine::Object {
public:
    static LabelManager* Instance();

    // The pool keeps every label alive; give it back instead of dropping it. A label drawn in the text font, which
    // has every script's letters. A label of its own bitmap font (figures in colour, which only that face holds) comes
    // from a pool of its own, so that a timer over a building never inherits a face that lacks its letters.
    D_Label* Create(bool ownBitmapFont = false);
    void Destory(D_Label* label);

    // Lets "+amount" rise and fade over the node, and gives the label back.
    void FloatGain(INode* node, int amount, engine::Color3 color, std::function<void()> onEnd = {});

private:
    LabelManager();

    unsigned m_gainsShown = 0;
    std::deque<engine::Ref<D_Label>> m_free;
    std::deque<engine::Ref<D_Label>> m_freeOwnFont;
    std::unordered_map<D_Label*, engine::Ref<D_Label>> m_lent;
};
