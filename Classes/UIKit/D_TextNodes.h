// The nodes that draw a label's text, with an outline: in an outline font or in a bitmap font.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/BitmapLabel.h"
#include "Engine/Label.h"
#include "Engine/Texture.h"

class D_TextBorder {
public:
    virtual ~D_TextBorder() = default;

    void setBorderColor(engine::Color3 color) { m_borderColor = color; }
    void setBorderWidth(float width) { m_borderWidth = width; }
    void setBorderVisible(bool visible) { m_borderVisible = visible; }
    bool isBorderVisible() const { return m_borderVisible; }

protected:
    // Draws the text eight times around its place in the border colour, then once on top. Black text loses its
    // outline. An outlined text that looked the same in the last frame is drawn once into a picture, before the next
    // frame, and shown from it for as long as it stays so: a software renderer then fills its pixels once rather than
    // nine times.
    void visitOutlined(bool hasText, engine::Renderer& renderer);

    // The text node that this border belongs to, where its drawing falls in its coordinates, and a number that
    // changes whenever that drawing may.
    virtual engine::Node& textNode() = 0;
    virtual engine::Rect drawnArea() const = 0;
    virtual uint64_t layoutRevision() const = 0;

private:
    // What a picture of the outlined text is made for: its place on the pass, in whole pixels, and its look.
    struct Picture {
        engine::Rect area;
        uint64_t look = 0;
    };

    void drawOutlined(engine::Renderer& renderer);
    void drawOpaque(engine::Renderer& renderer);
    // None when a picture could not show the text as it is drawn with this transform.
    std::optional<Picture> pictureFor(const engine::Transform& outer, engine::Size pass);
    void makePicture(const engine::Transform& outer, engine::Size pass, uint64_t look);
    void showPicture(const engine::Rect& area, engine::Renderer& renderer);

    engine::Color3 m_borderColor;
    float m_borderWidth = 0;
    bool m_borderVisible = false;
    engine::Ref<engine::Texture> m_picture;
    uint64_t m_pictureLook = 0;  // of what the picture shows; 0 when it shows nothing
    uint64_t m_lastLook = 0;     // of the last drawing; 0 when it could not be kept
    uint64_t m_awaitedLook = 0;  // of the picture to be made before the next frame
};

class D_CustomLabelTTF : public engine::Label, public D_TextBorder {
public:
    using Label::Label;

    void visit(engine::Renderer& renderer) override;

protected:
    engine::Node& textNode() override { return *this; }
    engine::Rect drawnArea() const override { return getDrawnArea(); }
    uint64_t layoutRevision() const override { return getLayoutRevision(); }
};

class D_LabelBMFont : public engine::BitmapLabel, public D_TextBorder {
public:
    // In Arabic, each line in the order in which it is drawn from the left; otherwise unchanged.
    static std::u32string createLabelStr(std::u32string_view text);

    void setMultiLine(bool multiLine);
    void updateLabel() override;
    void visit(engine::Renderer& renderer) override;

protected:
    engine::Node& textNode() override { return *this; }
    engine::Rect drawnArea() const override { return getDrawnArea(); }
    uint64_t layoutRevision() const override { return getLayoutRevision(); }

private:
    bool m_multiLine = true;
};
