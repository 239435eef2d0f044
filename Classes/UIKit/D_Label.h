// A text in a box. A single line that is too wide shrinks to fit; a multi-line text wraps.
#pragma once

#include <string>

#include "UIKit/D_Control.h"

class D_CustomLabelTTF;
class D_LabelBMFont;
class D_TextBorder;

class D_Label : public D_Control {
public:
    // Black, centred, and as high as the box.
    D_Label(int width, int height);

    // A label that cannot be seen only stores the text, unless forced.
    virtual void SetText(const std::string& text, bool force = false);
    const std::string& GetText() const { return m_text; }
    // The size of the text as shown.
    engine::Size getFontContentSize();
    // Null until the text has been shown.
    engine::Node* GetTextNode() const;

    // In screen pixels; `setLabelFontSize` takes a design size.
    void SetFontSize(float size);
    float GetFontSize() const { return m_fontSize; }
    void SetColor(engine::Color3 color);
    void SetColor(int red, int green, int blue) { SetColor({red, green, blue}); }
    engine::Color3 GetColor() const { return m_color; }
    void SetTTFColor(engine::Color3 color);
    void SetTTFColor(int red, int green, int blue) { SetTTFColor({red, green, blue}); }
    engine::Color3 GetTTFColor() const { return m_ttfColor; }
    void SetHorizontalAlignment(D_TextAlignmentH alignment);
    D_TextAlignmentH GetHorizontalAlignment() const { return m_horizontal; }
    void SetVerticalAlignment(D_TextAlignmentV alignment);
    D_TextAlignmentV GetVerticalAlignment() const { return m_vertical; }
    void SetMultline(bool multiLine);
    // Wrapped words that run taller than the box take a smaller type until they fit, unless the label may run on, as
    // the one inside a scrolling text does.
    void SetMayRunOn(bool mayRunOn) { m_mayRunOn = mayRunOn; }
    // A single line that shrinks to the box's height as well as its width, as a title in its ribbon.
    void SetFitsHeight(bool fits) { m_fitsHeight = fits; }
    // A single line wider than its box widens the box about its anchor rather than shrink, and narrows it again down to
    // the width that the box had when this was set: words over the map, which must be read at any length.
    void SetGrowsToFit(bool grows);
    // Words that change as they are shown, such as a time counting down, keep their type whatever their length: a
    // single line grows to fit, wrapped words run on past the box on the side away from their alignment.
    void SetKeepsType(bool keeps);
    // The type that wrapped words were given to fit their box: the label's own size, or a smaller one.
    float GetFittedFontSize() const;
    // The type that the words are drawn in on the screen, in screen pixels: their size with the shrink that fitted
    // them to the box.
    float GetDrawnTypeSize() const;
    // Wrapped words take no type larger than this, so that labels side by side can share the size at which the
    // longest fits (`ShareOneTypeSize`); 0 lifts the cap.
    void SetTypeCeiling(float size);
    // A single line is drawn in this type, in screen pixels, whatever its style's size, no taller than its box and
    // shrunk to its width if need be, so that captions side by side share one (`ShareTabCaptionType`); 0 gives it
    // back its style's size.
    void SetLineType(float size);
    bool MayRunOn() const { return m_mayRunOn; }
    bool IsMultline() const { return m_multiLine; }
    // One of the numbered styles of `LabelUtils`.
    void SetLabelStyle(int style);
    int GetLabelStyle() const { return m_style; }

    // Only a label that ignores the global font really draws in its bitmap font.
    void SetBmpFont(const std::string& name, bool force = false);
    const std::string& GetBmpFont() const { return m_bmpFontName; }
    bool IsBmpFont() const;
    void SetIgnorGlobalFont(bool ignore) { m_ignoreGlobalFont = ignore; }
    void SetBmpAutoMultiLine(bool wrap);

    void SetBorderVisible(bool visible);
    bool IsBorderVisible() const { return m_borderVisible; }
    // A width other than 0 also shows the border.
    void SetBorderWidth(float width);
    float GetBorderWidth() const { return m_borderWidth; }
    void SetBorderColor(engine::Color3 color);
    void SetBorderColor(int red, int green, int blue) { SetBorderColor({red, green, blue}); }
    engine::Color3 GetBorderColor() const { return m_borderColor; }

    // Borders are always opaque and no glow is drawn: these values are accepted and have no effect.
    void SetBorderAlpha(float) {}
    float GetBorderAlpha() const { return 1; }
    void SetOutLightWidth(float) {}
    void SetOutLightColor(int, int, int) {}
    void SetOutLightAlpha(float) {}

    // These act on the shown text, and do nothing before there is one.
    void SetAlpha(float alpha);
    void FadeIn(float seconds);
    void StopFadeIn();
    // The fade starts after `after` seconds at full strength.
    void FadeOut(float seconds, float after = 0);
    void StopFadeOut();
    // Fades from the strength that the words have now, in place of any fade under way.
    void FadeAway(float seconds);

    // The copy has no text, and its textures are off.
    D_Label* Clone() override;
    void ReflashFont() override;
    void ResetSize(int width, int height) override;
    void releaseTexture() override;
    void reloadTexture() override;

protected:
    // Stores the text; true when it is to be laid out now.
    bool acceptText(const std::string& text, bool force);
    // The lower-left corner of content of this size under the label's alignments.
    engine::Point alignedOrigin(engine::Size content) const;
    float bmpScale() const;

    D_LabelBMFont* m_bmpNode = nullptr;

private:
    void makeTtfNode();
    bool makeBmpNode(const std::string& file);
    void attachTextNode(engine::Node* node);
    void applyBorder();
    void applyAlignment();
    void placeText();
    void widenKeepingAlignment(engine::Size size);
    engine::Size ttfDimensions() const;

    D_CustomLabelTTF* m_ttfNode = nullptr;
    std::string m_text;
    std::string m_bmpFontName;
    D_TextAlignmentV m_vertical = D_TextAlignmentV::Center;
    D_TextAlignmentH m_horizontal = D_TextAlignmentH::Center;
    float m_bmpLineHeight = 1;
    float m_fontSize = 0;
    float m_designFontSize = 0;
    float m_typeCeiling = 0;
    float m_lineType = 0;
    engine::Color3 m_color;
    engine::Color3 m_ttfColor;
    engine::Color3 m_borderColor;
    float m_borderWidth = 0;
    int m_style = 0;
    bool m_multiLine = false;
    bool m_mayRunOn = false;
    bool m_fitsHeight = false;
    bool m_growsToFit = false;
    float m_leastWidth = 0;  // of a box that grows to fit
    bool m_bmpAutoMultiLine = true;
    bool m_borderVisible = false;
    bool m_ignoreGlobalFont = false;
};
