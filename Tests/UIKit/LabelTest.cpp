#include "App/Format.h"
#include "App/Globals.h"
#include "Engine/Actions.h"
#include "Engine/DrawStats.h"
#include "Engine/Runtime.h"
#include "Engine/Sprite.h"
#include "Toolkit.h"
#include "UIKit/D_RichLabel.h"
#include "UIKit/D_ScrollLabel.h"
#include "UIKit/D_TextNodes.h"
#include "UIKit/LabelUtils.h"

using engine::Color3;
using testing::ElementsAre;

namespace {

using Labels = Toolkit;

std::vector<std::string> piecesOf(const D_RichLabel& label) {
    std::vector<std::string> pieces;
    for (const engine::Node* piece : label.GetPieces()) {
        const auto* text = dynamic_cast<const engine::Label*>(piece);
        pieces.push_back(text ? text->getString() : "[picture]");
    }
    return pieces;
}

TEST_F(Labels, ALineShrinksInStepsToFitAndIsPlacedByItsAlignment) {
    const std::string text = "A rather long name";
    const float width = engine::Label::measure(text, "Arial", 20).width;
    auto* label = engine::make<D_Label>(static_cast<int>(width * 0.775f), 60);
    label->SetFontSize(20);
    label->SetHorizontalAlignment(D_TextAlignmentH::Right);
    label->SetVerticalAlignment(D_TextAlignmentV::Top);
    label->SetText(text);
    EXPECT_NEAR(label->GetTextNode()->getScale(), 0.76, 1e-4);
    EXPECT_NEAR(label->GetTextNode()->getBoundingBox().maxX(), label->Width(), 0.01);
    EXPECT_NEAR(label->GetTextNode()->getBoundingBox().maxY(), 60, 0.01);

    label->SetText("Short");
    EXPECT_EQ(label->GetTextNode()->getScale(), 1);
}

// A line is drawn no taller than its box, whether its type was set before its words or after; lines side by side in
// types of different sizes share one, the largest of theirs at which the longest fits, and keep it through a change of
// style, as tabs do when one is chosen.
TEST_F(Labels, ALineKeepsToItsBoxAndLinesSideBySideShareOneType) {
    const auto drawn = [](const D_Label* label) {
        const auto* words = dynamic_cast<const engine::Label*>(label->GetTextNode());
        return words->getFontSize() * words->getScale();
    };
    auto* early = engine::make<D_Label>(300, 26);
    early->SetText("Mine");
    early->SetFontSize(36);
    auto* late = engine::make<D_Label>(300, 26);
    late->SetFontSize(36);
    late->SetText("Mine");
    EXPECT_EQ(drawn(early), 26);
    EXPECT_EQ(drawn(late), 26);

    const std::string longest = "A rather long caption";
    auto* small = engine::make<D_Label>(300, 26);
    small->SetFontSize(16);
    small->SetText("Short");
    const float fits = 20 * 300 / engine::Label::measure(longest, "Arial", 20).width;
    auto* wide = engine::make<D_Label>(300, 26);
    wide->SetFontSize(20);
    wide->SetText(longest);
    ShareLineType({early, small, wide, nullptr});
    EXPECT_NEAR(drawn(early), drawn(small), 0.01);
    EXPECT_NEAR(drawn(wide), drawn(small), 0.01);
    EXPECT_LE(drawn(wide), std::min(26.0f, fits) + 0.01);
    EXPECT_GT(drawn(wide), std::min(26.0f, fits) - 1) << "as large as the longest allows";
    small->SetFontSize(24);
    EXPECT_NEAR(drawn(small), drawn(early), 0.01) << "a new style keeps the shared type";
}

// In Arabic every percent a label draws is the Arabic sign, whether a table's text or a screen's format wrote it; the
// label's text stays as it was given, and other languages draw it as written.
TEST_F(Labels, InArabicAPercentIsDrawnWithTheArabicSign) {
    auto* label = engine::make<D_Label>(200, 40);
    label->SetFontSize(20);
    for (const auto& [language, drawn] :
         {std::pair{kLangArabic, "+5.2\u066A / 160\u066A"}, std::pair{kLangEnglish, "+5.2% / 160%"}}) {
        g_Lang = language;
        label->SetText("+5.2% / 160%", true);
        EXPECT_EQ(label->GetText(), "+5.2% / 160%");
        EXPECT_EQ(dynamic_cast<const engine::Label*>(label->GetTextNode())->getString(), drawn);
    }
}

// Wrapped words on a plate of their own stay off its edges, whether they wrap short of its sides or shrink to its
// height: three lines in a box for two.
TEST_F(Labels, WrappedWordsOnAGroundOfTheirOwnKeepClearOfItsEdges) {
    auto* label = show("<Label Name='Plate' W='120' H='40' Multline='1' FSize='20' Background='{1,red.png}'/>")
                      .Find<D_Label>("Plate");
    label->SetText("Needs Footman upgraded to level 2");
    const engine::Rect text = label->GetTextNode()->getBoundingBox();
    EXPECT_GE(text.minX(), 4 - 0.01);
    EXPECT_LE(text.maxX(), 116 + 0.01);
    EXPECT_GE(text.minY(), 4 - 0.01);
    EXPECT_LE(text.maxY(), 36 + 0.01);
}

// A time counting down keeps its type however long its words: the line widens away from the side that it is aligned
// to, and narrows back to its box; wrapped words run on past the box's top when they sit on its foot.
TEST_F(Labels, ALabelThatKeepsItsTypeWidensAwayFromItsAlignedSideAndWrappedWordsRunOn) {
    const std::string longest = "59 minutes 59 seconds", shorter = "9 minutes 59 seconds";
    const float wide = engine::Label::measure(longest, "Arial", 20).width;
    for (const auto& [alignment, keeps] : {std::pair(0, 0.0f), {1, 0.5f}, {2, 1.0f}}) {
        SCOPED_TRACE(alignment);
        const Controls ui =
            show(Format("<Label Name='A' X='300' Y='100' W='100' H='30' FSize='20' TextAlignment='%d' "
                        "KeepsType='1'/>",
                        alignment));
        auto* label = ui.Find<D_Label>("A");
        const engine::Rect box = label->getBoundingBox();
        for (const std::string& text : {longest, shorter, longest}) {
            label->SetText(text);
            EXPECT_EQ(label->GetTextNode()->getScale(), 1) << text;
            const engine::Rect grown = label->getBoundingBox();
            EXPECT_NEAR(grown.size.width, std::ceil(engine::Label::measure(text, "Arial", 20).width), 1) << text;
            // The point of the box at the alignment's share stays put.
            EXPECT_NEAR(grown.minX() + (grown.size.width - box.size.width) * keeps, box.minX(), 0.01) << text;
            EXPECT_GT(grown.size.width, box.size.width);
        }
        label->SetText("5s");
        EXPECT_EQ(label->getBoundingBox(), box) << "it narrows back to its box";
    }
    EXPECT_GT(wide, 100);

    const Controls ui =
        show("<Label Name='B' W='120' H='24' FSize='20' Multline='1' VTextAlignment='2' KeepsType='1'/>");
    auto* words = ui.Find<D_Label>("B");
    words->SetText("1 hour 59 minutes 59 seconds");
    const auto* text = static_cast<const engine::Label*>(words->GetTextNode());
    EXPECT_EQ(text->getFontSize(), 20) << "wrapped words keep their type";
    EXPECT_GT(text->getBoundingBox().size.height, 24);
    EXPECT_NEAR(text->getBoundingBox().minY(), 0, 0.01) << "they stand on the box's foot";
}

TEST_F(Labels, AHiddenLabelShowsItsLatestTextWhenItComesBack) {
    const Controls ui = show("<Canvas Name='Box' W='200' H='50'><Label Name='A' W='200' H='30' Text='Old'/></Canvas>");
    auto* label = ui.Find<D_Label>("Box.A");
    const auto shown = [label] { return static_cast<engine::Label*>(label->GetTextNode())->getString(); };
    ui.SetVisible("Box", false);
    label->SetText("New");
    EXPECT_EQ(shown(), "Old");
    ui.SetVisible("Box", true);
    EXPECT_EQ(shown(), "New");
    m_frame->SetVisible(false);
    EXPECT_EQ(label->GetTextNode(), nullptr);
}

TEST_F(Labels, OutlinesAreDrawnAroundAllButBlackText) {
    auto* label = show(R"(<Label Name='A' W='100' H='60' Text='H' Color='255,255,255' EnableBorder='true'
                                 BorderColor='255,0,0' BorderWidth='3'/>)")
                      .Find<D_Label>("A");
    const auto outlinePixels = [] {
        int count = 0;
        lookAtPixels(100, 60, [&](const engine::Color4& p) { count += p == kRed; });
        return count;
    };
    EXPECT_GT(outlinePixels(), 200);
    label->SetColor(engine::kBlack);
    EXPECT_EQ(outlinePixels(), 0);
    label->SetColor(engine::kWhite);
    EXPECT_EQ(outlinePixels(), 0);
    label->SetBorderVisible(true);
    EXPECT_GT(outlinePixels(), 200);
}

// A fade run on the label, as screens run them on their controls, reaches the words that it draws and their outline.
TEST_F(Labels, ALabelThatFadesFadesItsWords) {
    auto* label = show(R"(<Label Name='A' W='200' H='60' Text='HHH' Color='255,255,255' EnableBorder='true'
                                 BorderColor='255,0,0' BorderWidth='3'/>)")
                      .Find<D_Label>("A");
    const auto brightest = [] {
        int white = 0;
        int red = 0;
        lookAtPixels(200, 60, [&](const engine::Color4& p) {
            white = std::max(white, static_cast<int>(std::min({p.r, p.g, p.b})));
            red = std::max(red, p.r - p.g);
        });
        return std::pair(white, red);
    };
    EXPECT_EQ(brightest(), std::pair(255, 255));
    label->runAction(engine::actions::fadeOut(1));
    runFrames(1);
    EXPECT_NEAR(brightest().second, 255 - 255 / 30, 45)
        << "the first frame of the fade lightens the outline with the words";
    runFrames(14);
    EXPECT_NEAR(brightest().first, 128, 20);
    EXPECT_NEAR(brightest().second, brightest().first, 20) << "the outline fades with the words, not behind them";
    runFrames(20);
    EXPECT_EQ(brightest(), std::pair(0, 0)) << "a faded label leaves no trace of its words";
    // Turned, the words are drawn as they are rather than from their picture, and the outline still fades with them.
    label->setOpacity(255);
    label->setRotation(10);
    label->runAction(engine::actions::fadeOut(1));
    runFrames(15);
    EXPECT_NEAR(brightest().first, 128, 20);
    EXPECT_NEAR(brightest().second, brightest().first, 20) << "turned, the outline fades with the words as well";
    label->stopAllActions();
    label->setRotation(0);
    label->setOpacity(255);
    label->FadeOut(1);
    runFrames(15);
    EXPECT_NEAR(brightest().first, 128, 20) << "the words' own fade still works with the label's";
}

int LargestDifference(const engine::Image& a, const engine::Image& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const engine::Color4 p = a.pixel(x, y);
            const engine::Color4 q = b.pixel(x, y);
            largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    }
    return largest;
}

// A drawn frame, and the quads that it drew besides the picture behind the texts: nine for each outlined text drawn
// as it is, one for each shown from its kept picture.
struct DrawnFrame {
    engine::Image image;
    int64_t quads = 0;
};

DrawnFrame drawFrame() {
    engine::DrawStats::setCounting(true);
    engine::DrawStats::reset();
    DrawnFrame frame{engine::Runtime::capture()};
    engine::DrawStats::setCounting(false);
    for (const auto& [texture, tally] : engine::DrawStats::byTexture()) {
        if (!texture.ends_with("red.png")) frame.quads += tally.quads;
    }
    return frame;
}

TEST_F(Labels, AnOutlinedTextThatStandsStillIsShownFromOnePictureThatLooksTheSame) {
    const Controls ui = show(R"(<Label Name='A' X='40' Y='30' W='300' H='60' Text='Loot 1,234' FSize='30'
                                       Color='250,220,120' EnableBorder='true' BorderColor='90,20,10' BorderWidth='2'/>
                                <Image Name='Behind' X='400' Y='300' W='200' H='200' Image='red.png'/>)");
    auto* label = ui.Find<D_Label>("A");
    // Over a picture, scaled and off the pixel grid, as the HUD's texts often are.
    label->setPosition(label->getPosition() + engine::Point(0.3f, 0.6f));
    label->setScale(1.15f);
    const DrawnFrame plain = drawFrame();
    EXPECT_EQ(plain.quads, 9) << "it had not yet stood still";
    drawFrame();  // it stood still, and asks for its picture
    EXPECT_EQ(drawFrame().quads, 9 + 1) << "the picture is drawn before the frame that shows it";
    const DrawnFrame kept = drawFrame();
    EXPECT_EQ(kept.quads, 1);
    EXPECT_LE(LargestDifference(plain.image, kept.image), 2);

    // A new text shows at once, drawn as it is until it stands still again.
    label->SetText("Loot 1,240");
    const DrawnFrame changed = drawFrame();
    EXPECT_EQ(changed.quads, 9);
    EXPECT_GT(LargestDifference(changed.image, kept.image), 100);
    drawFrame();
    drawFrame();
    const DrawnFrame keptAgain = drawFrame();
    EXPECT_EQ(keptAgain.quads, 1);
    EXPECT_LE(LargestDifference(changed.image, keptAgain.image), 2);

    // A move by whole pixels keeps the picture; one by a part of a pixel, or a new colour, draws anew.
    label->setPosition(label->getPosition() + engine::Point(7, -3));
    const DrawnFrame moved = drawFrame();
    EXPECT_EQ(moved.quads, 1);
    label->setPosition(label->getPosition() + engine::Point(0.5f, 0));
    EXPECT_EQ(drawFrame().quads, 9);
    label->setPosition(label->getPosition() - engine::Point(0.5f, 0));
    EXPECT_EQ(drawFrame().quads, 1);
    label->SetBorderColor(engine::Color3(0, 0, 200));
    const DrawnFrame recoloured = drawFrame();
    EXPECT_EQ(recoloured.quads, 9);
    EXPECT_GT(LargestDifference(recoloured.image, moved.image), 100);

    // A change between the frame that asks for a picture and the one before which it is made leaves it unmade.
    drawFrame();
    label->SetBorderColor(engine::Color3(90, 20, 10));
    EXPECT_LE(LargestDifference(drawFrame().image, moved.image), 2);
    label->SetBorderColor(engine::Color3(0, 0, 200));
    EXPECT_LE(LargestDifference(drawFrame().image, recoloured.image), 2);
}

TEST_F(Labels, AnOutlinedBitmapTextIsKeptAsAPictureToo) {
    const Controls ui = show("");
    auto* label = engine::make<D_Label>(200, 25);
    ui.Root()->addChild(label);
    label->SetIgnorGlobalFont(true);
    label->SetBmpFont("font_1.fnt", true);
    label->SetText("2m38s");
    label->SetColor(engine::Color3(255, 240, 200));
    label->SetBorderWidth(1);
    label->SetBorderColor(engine::Color3(40, 20, 0));
    label->setPosition(300.4f, 200.2f);
    ASSERT_TRUE(dynamic_cast<D_LabelBMFont*>(label->GetTextNode()));
    const DrawnFrame plain = drawFrame();
    EXPECT_EQ(plain.quads % 9, 0);
    EXPECT_GT(plain.quads, 9);
    drawFrame();
    drawFrame();
    const DrawnFrame kept = drawFrame();
    EXPECT_EQ(kept.quads, 1);
    EXPECT_LE(LargestDifference(plain.image, kept.image), 2);
}

TEST_F(Labels, OnlyALabelThatIgnoresTheGlobalFontUsesItsBitmapFont) {
    auto* label = engine::make<D_Label>(200, 25);
    label->SetBmpFont("font_1.fnt", true);
    label->SetText("120");
    EXPECT_TRUE(dynamic_cast<D_CustomLabelTTF*>(label->GetTextNode()));

    label->SetIgnorGlobalFont(true);
    label->SetBmpFont("font_1.fnt", true);
    EXPECT_TRUE(dynamic_cast<D_LabelBMFont*>(label->GetTextNode()));
    EXPECT_EQ(label->getChildCount(), 1);
    EXPECT_NEAR(label->getFontContentSize().height, 25, 0.01);

    label->SetBmpFont("absent.fnt", true);
    label->SetText("121");
    EXPECT_TRUE(dynamic_cast<D_CustomLabelTTF*>(label->GetTextNode()));
    EXPECT_THAT(takeReports(), ElementsAre("font absent.fnt"));
}

TEST_F(Labels, ArabicReordersBitmapTextAndAlignsParagraphsRight) {
    const std::u32string text = U"abc (d) \u0627\u0628\u062A\n12 34";
    EXPECT_TRUE(D_LabelBMFont::createLabelStr(text) == text);
    g_Lang = kLangArabic;
    EXPECT_TRUE(D_LabelBMFont::createLabelStr(text) == U"\u062A\u0628\u0627 (d) abc\n34 12");

    const Controls ui = show(R"(<Label Name='Line' W='90' H='20' TextAlignment='0' Text='a'/>
                                <Label Name='Story' W='90' H='20' TextAlignment='0' Multline='1' Text='a'/>)");
    EXPECT_EQ(ui.Find<D_Label>("Line")->GetHorizontalAlignment(), D_TextAlignmentH::Left);
    EXPECT_EQ(ui.Find<D_Label>("Story")->GetHorizontalAlignment(), D_TextAlignmentH::Right);
}

struct HalfSizeLabels : Toolkit {
    HalfSizeLabels() : Toolkit({512, 384}) {}
};

TEST_F(HalfSizeLabels, StylesScaleAndLeaveAnEarlierBorder) {
    g_FontFixed = 2;
    auto* label = engine::make<D_Label>(100, 50);
    label->SetLabelStyle(5);
    for (const int style : {4, 0, 73, -1}) label->SetLabelStyle(style);
    EXPECT_EQ(label->GetFontSize(), 18);
    EXPECT_EQ(label->GetColor(), Color3(248, 224, 172));
    EXPECT_TRUE(label->IsBorderVisible());
    EXPECT_EQ(label->GetBorderColor(), Color3(88, 49, 31));

    g_Lang = kLangArabic;
    label->SetLabelStyle(72);
    EXPECT_EQ(label->GetFontSize(), 13);
    EXPECT_EQ(label->GetColor(), Color3(187, 187, 187));
}

TEST_F(Labels, RichTextBecomesOneRowOfPieces) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Costs <img src='bar.png'/> 300", {"Costs ", "[picture]", " 300"}},
        {"one\r\ntwo<br>three", {"one", "two", "three"}},
        {"&lt;img src='packed.png'/&gt;a&quot;b", {"[picture]", "a b"}},
        {"kept<b>lost", {"kept"}},
        {"", {}},
    };
    auto* label = show("<RichLabel Name='A' W='500' H='40' FSize='20' TextAlignment='2'/>").Find<D_RichLabel>("A");
    for (const auto& [markup, pieces] : cases) {
        label->SetText(markup);
        ASSERT_EQ(piecesOf(*label), pieces) << markup;
        if (pieces.empty()) continue;
        EXPECT_NEAR(label->GetPieces().back()->getWorldBoundingBox().maxX(), 500, 0.01);
    }
}

TEST_F(Labels, WhatAPlayerWroteIsNeverMarkup) {
    const Controls ui = show("<RichLabel Name='A' W='500' H='40'/>");
    const std::string name = "<img src='red.png'/> &lt;b&gt; &amp; 100%s";
    ui.SetText("A", name);
    EXPECT_THAT(piecesOf(*ui.Find<D_RichLabel>("A")), ElementsAre(name));
}

TEST_F(Labels, ALongTextScrollsFromItsTopAndShowsTheIndicatorUntilItsEnd) {
    auto* label = show("<D_ScrollLabel Name='A' Y='100' W='200' H='100' FSize='20' Image='bar.png' Text='Short'/>")
                      .Find<D_ScrollLabel>("A");
    const auto text = [label] { return label->GetInnerLabel()->GetTextNode()->getWorldBoundingBox(); };
    EXPECT_FALSE(label->IsScrollable());
    EXPECT_FALSE(label->GetIndicator()->isVisible());
    EXPECT_NEAR(text().maxY(), 200, 0.01);

    label->SetText("1\n2\n3\n4\n5\n6\n7\n8");
    EXPECT_NEAR(text().maxY(), 200, 0.01);
    EXPECT_TRUE(label->GetIndicator()->isVisible());
    EXPECT_NE(label->GetIndicator()->GetSprite(), nullptr);

    drag({50, 110}, {50, 700});
    runFrames(30);
    EXPECT_NEAR(text().minY(), 100, 0.01);
    EXPECT_FALSE(label->GetIndicator()->isVisible());
}

}  // namespace
