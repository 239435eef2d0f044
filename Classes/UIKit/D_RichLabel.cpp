/*
 * Turns marked-up text into one row of nodes. SetText normalises and parses the markup, makes a
 * piece for each text run or picture directly under the root, then places the pieces side by side
 * by their measured sizes. The pieces sit in a container of their own, and m_pieces lists the same
 * nodes in row order, so the two must change together.
 */
#include "UIKit/D_RichLabel.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>

#include "App/Format.h"
#include "App/TextUtil.h"
#include "Engine/Sprite.h"
#include "UIKit/D_TextNodes.h"
#include "UIKit/Pictures.h"

namespace {

// In this order.
constexpr std::pair<std::string_view, std::string_view> kReplacements[] = {
    {"&gt;", ">"}, {"\r\n", "<br/>"}, {"\r", "<br/>"},   {"\n", "<br/>"},
    {"&lt;", "<"}, {"&quot;", " "},   {"<br>", "<br/>"},
};

void parseKeepingSpaces(TiXmlDocument& document, std::string markup) {
    // A Windows line ending has to be matched before its single characters, or it would give two
    // breaks. The br rule comes last so that it also catches a tag that the entity rules have just
    // uncovered.
    for (const auto& [searched, replacement] : kReplacements) Replace_all(markup, searched, replacement);
    const bool condensed = TiXmlBase::IsWhiteSpaceCondensed();
    // The flag is shared by all TinyXML documents, so the old value is put back after parsing.
    // With condensing on, the space between a word and the picture after it would be lost.
    TiXmlBase::SetCondenseWhiteSpace(false);
    document.Parse(Format("<root>%s</root>", markup).c_str(), nullptr, TIXML_ENCODING_UTF8);
    TiXmlBase::SetCondenseWhiteSpace(condensed);
}

}  // namespace

D_RichLabel::D_RichLabel(int width, int height) : D_Label(width, height), m_container(engine::make<engine::Node>()) {
    addChild(m_container);
}

std::string D_RichLabel::Escape(std::string_view plainText) {
    std::string escaped;
    for (const char c : plainText) {
        // By number: the named entities are turned back into markup before parsing.
        if (c == '<' || c == '>' || c == '&') {
            // "a<b" becomes "a&#60;b", which no replacement matches and which the parser turns
            // back into the plain character.
            escaped += Format("&#%d;", c);
        } else {
            escaped += c;
        }
    }
    return escaped;
}

void D_RichLabel::SetText(const std::string& text, bool force) {
    if (!acceptText(text, force)) return;
    // addTextPiece chooses between bitmap and TrueType pieces by whether m_bmpNode exists, so a
    // bitmap font without a node is set again before parsing.
    if (IsBmpFont() && !m_bmpNode) SetBmpFont(GetBmpFont(), true);
    // That node only lends the pieces its font.
    if (m_bmpNode) m_bmpNode->setVisible(false);
    _ParserHtmlText();
    _updateLayout();
}

void D_RichLabel::_ParserHtmlText() {
    m_container->removeAllChildren();
    m_pieces.clear();

    TiXmlDocument document;
    parseKeepingSpaces(document, GetText());
    const TiXmlElement* root = document.RootElement();
    // Elements other than img add no piece: "a", a line break and "b" give two runs that still
    // stand in the same row. Without a root element the row stays empty.
    for (const TiXmlNode* node = root ? root->FirstChild() : nullptr; node; node = node->NextSibling()) {
        if (node->ToText()) {
            addTextPiece(node->ValueStr());
        } else if (const TiXmlElement* element = node->ToElement(); element && element->ValueStr() == "img") {
            if (const char* file = element->Attribute("src")) addImagePiece(file);
        }
    }
}

void D_RichLabel::addTextPiece(const std::string& text) {
    if (!m_bmpNode) {
        auto* piece = engine::make<D_CustomLabelTTF>(text, engine::Label::kDefaultFont, std::trunc(GetFontSize()));
        piece->setColor(GetTTFColor());
        addPiece(piece);
        return;
    }
    auto* piece = engine::make<D_LabelBMFont>();
    piece->setFontFile(m_bmpNode->getFontFile());
    piece->setLineWidth(getContentSize().width);
    piece->setScale(bmpScale());
    piece->setColor(GetColor());
    piece->setString(text);
    addPiece(piece);
}

void D_RichLabel::addImagePiece(std::string file) {
    auto* piece = engine::make<engine::Sprite>();
    if (ShowPicture(*piece, D_CtrlImgType::File, file)) addPiece(piece);
}

void D_RichLabel::addPiece(engine::Node* piece) {
    // With the anchor at the lower left corner, the position that _updateLayout sets is the
    // piece's left edge.
    piece->setAnchorPoint({});
    m_container->addChild(piece);
    m_pieces.push_back(piece);
}

void D_RichLabel::_updateLayout() {
    engine::Size row;
    for (engine::Node* piece : m_pieces) {
        // The content size is unscaled, so the piece's scale is applied here. Pieces of 40x20 and
        // 30x32 stand at 0 and 40 and make a row of 70x32, which is then aligned as a whole.
        const engine::Size size = piece->getContentSize() * piece->getScale();
        piece->setPosition(row.width, 0);
        row = {row.width + size.width, std::max(row.height, size.height)};
    }
    m_container->setPosition(alignedOrigin(row));
}

// Copies the size and look but not the text; the caller sets that on the copy.
D_RichLabel* D_RichLabel::Clone() {
    auto* copy = engine::make<D_RichLabel>(Width(), Height());
    copy->SetShowTextured(false);
    copy->SetColor(GetColor());
    copy->SetFontSize(std::trunc(GetFontSize()));
    copy->SetVerticalAlignment(GetVerticalAlignment());
    copy->SetHorizontalAlignment(GetHorizontalAlignment());
    if (!GetBmpFont().empty()) copy->SetBmpFont(GetBmpFont());
    copy->SetMultline(IsMultline());
    return copy;
}
