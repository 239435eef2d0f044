// One row of text runs and inline pictures: `Costs <img src="ui/res/money.png"/> 300`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "UIKit/D_Label.h"

class D_RichLabel : public D_Label {
public:
    D_RichLabel(int width, int height);

    // Whatever a player wrote goes through this before it becomes part of a rich text.
    static std::string Escape(std::string_view plainText);

    void SetText(const std::string& text, bool force = false) override;
    D_RichLabel* Clone() override;
    // From the left.
    const std::vector<engine::Node*>& GetPieces() const { return m_pieces; }

private:
    void _ParserHtmlText();
    void _updateLayout();
    void addTextPiece(const std::string& text);
    void addImagePiece(std::string file);
    void addPiece(engine::Node* piece);

    engine::Node* m_container;
    std::vector<engine::Node*> m_pieces;
};
