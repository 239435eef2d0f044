// A box that the player types into.
#pragma once

#include <string>

#include "UIKit/D_Control.h"
#include "UIKit/D_Scale9Sprite.h"
#include "UIKit/D_TextField.h"

class D_EditBox : public D_Control {
public:
    // A font size below 1 makes a scrolling single line that fills the height.
    D_EditBox(int width, int height, int paddingX = 0, int paddingY = 0, float fontSize = 0, bool password = false);

    void SetText(const std::string& text) { m_field->SetText(text); }
    const std::string& GetText() const { return m_field->GetText(); }
    void setInputMaxLength(int length);
    void setInputMaxBytes(size_t bytes);
    // For a text that a message carries: typing stops at `characters` or at the bytes of its field, whichever comes
    // first, and the box says so.
    void setInputLimits(size_t characters, size_t fieldBytes) {
        setInputMaxLength(static_cast<int>(characters));
        setInputMaxBytes(fieldBytes);
    }
    void SetNumberOnly(bool digitsOnly);
    void SetEditEnable(bool enable);
    void setPassword(bool password);
    // The member function takes the `D_TextField*`, or nothing.
    template <class Target, class Method>
    void setTextChangedHandler(Target* target, Method method) {
        m_rules.onChange = {target, method};
        m_field->setTextChangedHandler(m_rules.onChange);
    }
    D_TextField* GetTextField() const { return m_field; }

    using D_Control::SetBackground;
    // A background that also blocks touches.
    void SetBackground(const std::string& file);
    void SetPadding(int x, int y);
    void SetFontSize(int size);
    void SetColor(engine::Color3 color) { m_field->setColor(color); }
    void SetColor(int red, int green, int blue) { SetColor({red, green, blue}); }
    engine::Color3 GetColor() const { return m_field->getColor(); }

    // Starts afresh with an empty scrolling line. The colour is kept, and so is what the box was told to take: a box
    // fitted to a name beside it still stops where its message's field does.
    void ReSetSize(engine::Size size);
    void ResetSize(int width, int height) override { ReSetSize({width, height}); }
    void setVisible(bool visible) override;
    bool onTouchBegan(const engine::Touch&) override { return false; }

private:
    engine::Size innerSize() const;
    void makeField(float fontSize);
    void attachBackground(bool attach);

    // What the box was told to take, given to each field it makes.
    struct FieldRules {
        int maxLength = D_TextField::kDefaultMaxLength;
        size_t maxBytes = 0;
        bool digitsOnly = false;
        bool editEnabled = true;
        bool password = false;
        D_TextField::ChangeHandler onChange;
    };

    FieldRules m_rules;
    D_TextField* m_field = nullptr;
    engine::Ref<D_Scale9Sprite> m_background;
    engine::Point m_padding;
};
