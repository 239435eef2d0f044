#include "App/Globals.h"
#include "Engine/Utf8.h"
#include "Toolkit.h"
#include "UIKit/D_EditBox.h"

using engine::TextField;

namespace {

int g_refusals = 0;

class EditBoxes : public Toolkit {
protected:
    EditBoxes() {
        g_refusals = 0;
        D_TextField::SetRefusalNotice([] { ++g_refusals; });
    }
    ~EditBoxes() override { D_TextField::SetRefusalNotice(nullptr); }
    D_EditBox* focusedBox(const std::string& attributes = "") {
        const Controls ui =
            show("<EditBox Name='A' W='120' H='30' " + attributes + "/><Label Name='B' X='200' W='50' H='50'/>");
        tap({60, 15});
        return ui.Find<D_EditBox>("A");
    }
    static void type(std::string_view piece) { TextField::focused()->insertText(piece); }
};

TEST_F(EditBoxes, ATouchElsewhereClosesTheKeyboardAndGoesOn) {
    D_EditBox* box = focusedBox();
    EXPECT_EQ(TextField::focused(), box->GetTextField());
    Controls(m_frame.get()).OnClick("B", &m_witness, &Witness::click);
    tap({220, 20});
    EXPECT_EQ(TextField::focused(), nullptr);
    EXPECT_EQ(m_witness.events.size(), 1u);

    box->SetEditEnable(false);
    tap({60, 15});
    EXPECT_EQ(TextField::focused(), nullptr);
}

// The field is asked before every button; a form shown above it still keeps the taps that land on it.
TEST_F(EditBoxes, AFormAboveTakesTheTapsOnItsArea) {
    const Controls below = show("<EditBox Name='A' W='300' H='30'/>");
    const std::unique_ptr<D_Frame> above = load(
        "above.xml", "<Frame Name='Above' W='100' H='100'><Button Name='Go' W='100' H='30' Priority='-5'/></Frame>");
    above->SetSize(100, 100);
    above->SetVisible(true);
    above->GetRoot()->reloadTexture();
    runFrames(1);
    Controls(above.get()).OnClick("Go", &m_witness, &Witness::click);

    tap({60, 15});
    EXPECT_EQ(m_witness.take(), std::vector<std::string>{"click"});
    EXPECT_EQ(TextField::focused(), nullptr);

    tap({200, 15});  // beside the form above
    EXPECT_EQ(TextField::focused(), below.Find<D_EditBox>("A")->GetTextField());
    EXPECT_TRUE(m_witness.take().empty());

    above->SetVisible(false);
    tap({60, 15});
    EXPECT_EQ(TextField::focused(), below.Find<D_EditBox>("A")->GetTextField());
    EXPECT_TRUE(m_witness.take().empty());
}

TEST_F(EditBoxes, LengthAndDigitRules) {
    D_EditBox* box = focusedBox("Password='1'");
    box->setInputMaxLength(5);
    box->SetNumberOnly(true);
    for (const char* key : {"1", "x", "2", "\n", "3", "4", "5", "6"}) type(key);
    EXPECT_EQ(box->GetText(), "12345");

    box->setTextChangedHandler(&m_witness, &Witness::down);
    box->SetText("");
    type("123456");
    EXPECT_EQ(box->GetText(), "123456");
    box->SetText("aç€bcde");
    EXPECT_EQ(box->GetText(), "aç€bc");
    EXPECT_EQ(m_witness.events.size(), 3u);

    // A letter beyond 16 bits counts as one, as the server counts it: a sign's check that cuts a pasted text through
    // SetText stops rather than cutting for ever.
    box->SetNumberOnly(false);
    box->SetText("");
    for (int key = 0; key < 7; ++key) type("\U0001F600");
    EXPECT_EQ(box->GetText(), "\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600");
    box->SetText("\U0001F600a\U0001F600b\U0001F600c\U0001F600");
    EXPECT_EQ(box->GetText(), "\U0001F600a\U0001F600b\U0001F600");
}

// A text bound for a fixed field is counted in bytes and never cut inside a character; a full box shows red.
TEST_F(EditBoxes, AByteLimitKeepsWholeCharactersAndShowsWhenFull) {
    D_EditBox* box = focusedBox();
    box->setInputMaxBytes(8);
    const engine::Color3 plain = box->GetTextField()->getColor();
    for (const char* key : {"a", "b", "c", "\u0645", "\u0631"}) type(key);  // 3 + 2 + 2 bytes
    EXPECT_EQ(box->GetText(), "abc\u0645\u0631");
    EXPECT_FALSE(box->GetTextField()->IsFull());
    EXPECT_EQ(box->GetTextField()->getColor(), plain);
    type("\u062D");  // two more bytes do not fit in the one left
    EXPECT_EQ(box->GetText(), "abc\u0645\u0631");
    EXPECT_EQ(box->GetTextField()->getColor(), engine::kRed) << "the refused key is seen";
    type("d");
    EXPECT_EQ(box->GetText(), "abc\u0645\u0631") << "nothing slips in after a refused letter";
    EXPECT_TRUE(box->GetTextField()->IsFull());
    EXPECT_EQ(box->GetTextField()->getColor(), engine::kRed);
    TextField::focused()->deleteBackward();
    EXPECT_EQ(box->GetTextField()->getColor(), plain);
    type("d");
    EXPECT_EQ(box->GetText(), "abc\u0645d");

    box->SetText("\u0645\u0631\u062D\u0628\u0627");  // ten bytes: the last whole letter that fits ends at 8
    EXPECT_EQ(box->GetText(), "\u0645\u0631\u062D\u0628");
    type("\u0627\u0627 pasted");
    EXPECT_EQ(box->GetText(), "\u0645\u0631\u062D\u0628");
}

// A chat line's field holds 63 bytes: typed letter by letter, each line stops at its last whole character, is shown
// full, and the key after it is refused with a word, whatever the script.
TEST_F(EditBoxes, AChatLineStopsAtItsLastWholeLetterInEveryScript) {
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        size_t taken;
    };
    const auto repeat = [](const char* key, int times) { return std::vector<std::string>(times, key); };
    std::vector<std::string> mixed = repeat("\u0645", 20);
    for (const char* key : {"A", "l", "d", "o", "u", "s", "\u060C", " "}) mixed.push_back(key);
    for (const std::string& key : repeat("\u0628", 20)) mixed.push_back(key);
    for (const Case& line : std::vector<Case>{{"English", repeat("a", 70), 63},
                                              {"Arabic", repeat("\u0645", 40), 31},
                                              {"mixed", mixed, 35},
                                              {"emoji", repeat("\U0001F600", 20), 15}}) {
        SCOPED_TRACE(line.name);
        D_EditBox* box = focusedBox();
        box->setInputMaxLength(64);
        box->setInputMaxBytes(63);
        for (const std::string& key : line.keys) type(key.c_str());
        std::string expected;
        for (size_t at = 0; at < line.taken; ++at) expected += line.keys[at];
        EXPECT_EQ(box->GetText(), expected);
        EXPECT_LE(box->GetText().size(), 63u);
        EXPECT_TRUE(box->GetTextField()->IsFull());
        const int told = g_refusals;
        EXPECT_GE(told, 1);
        type("!");
        EXPECT_EQ(box->GetText(), expected) << "a one-byte key is refused too";
        EXPECT_EQ(g_refusals, told + 1) << "and the player is told";
    }
}

// A box refitted to what stands beside it, as the private chat's box to the partner's name, starts empty and keeps
// what it was told to take: its limits, its digits rule, its lock and its handler. A box that forgot its byte limit
// took a whole Arabic line that its message then cut.
TEST_F(EditBoxes, AResizedBoxKeepsItsLimitsAndRules) {
    D_EditBox* box = focusedBox();
    box->setInputLimits(64, 63);
    box->setTextChangedHandler(&m_witness, &Witness::down);
    box->SetText("\u0645\u0631");
    box->ReSetSize({200, 30});
    EXPECT_EQ(box->GetText(), "");
    m_witness.take();
    tap({60, 15});
    ASSERT_EQ(TextField::focused(), box->GetTextField());
    for (int key = 0; key < 40; ++key) type("\u0645");
    EXPECT_EQ(box->GetText().size(), 62u) << "31 Arabic letters, the last whole one within 63 bytes";
    EXPECT_TRUE(box->GetTextField()->IsFull());
    EXPECT_GE(g_refusals, 1) << "the player is told";
    box->SetText(std::string(70, 'a'));
    EXPECT_EQ(box->GetText(), std::string(63, 'a')) << "a text put in whole is cut to the field too";
    EXPECT_FALSE(m_witness.take().empty()) << "the handler still hears the box";

    box->SetNumberOnly(true);
    box->SetEditEnable(false);
    box->ReSetSize({180, 30});
    tap({60, 15});
    EXPECT_EQ(TextField::focused(), nullptr) << "a locked box stays locked";
    box->SetEditEnable(true);
    tap({60, 15});
    for (const char* key : {"1", "x", "2"}) type(key);
    EXPECT_EQ(box->GetText(), "12");
}

// A letter and its marks stay together: a pasted text is cut before a letter whose vowel sign or shadda does not fit,
// and a mark typed into a full box is refused while the letter before it stays.
TEST_F(EditBoxes, ALetterKeepsItsMarksWhenATextIsCut) {
    D_EditBox* box = focusedBox();
    box->setInputLimits(64, 7);
    box->SetText("\u0645\u0631\u0628\u0651\u0627");  // mim, ra, ba with a shadda: 6 bytes, then 2 for the shadda
    EXPECT_EQ(box->GetText(), "\u0645\u0631") << "not the ba without its shadda";
    box->SetText("");
    for (const char* key : {"a", "\u0645", "\u0631", "\u0628", "\u0651"}) type(key);
    EXPECT_EQ(box->GetText(), "a\u0645\u0631\u0628") << "the refused shadda takes nothing typed before it";
    EXPECT_TRUE(box->GetTextField()->IsFull());
    box->SetText("xcafe\u0301s");  // an accent on the e, and an s past the limit
    EXPECT_EQ(box->GetText(), "xcafe\u0301");
    box->SetText("abcdef\u0301");
    EXPECT_EQ(box->GetText(), "abcde") << "the e goes with its accent";
}

TEST_F(EditBoxes, ALongLineScrollsByWholeCharactersAndBack) {
    for (const uint8_t language : {kLangEnglish, kLangArabic}) {
        g_Lang = language;
        D_EditBox* box = focusedBox();
        D_TextField* field = box->GetTextField();
        const auto expectWholeEnd = [&] {
            const std::string& shown = field->getString();
            EXPECT_EQ(engine::encodeUtf8(engine::decodeUtf8(shown)), shown);
            EXPECT_TRUE(box->GetText().ends_with(shown));
            EXPECT_LE(engine::Label::measure(shown, "Arial", field->getFontSize()).width, 120);
        };
        const char* keys[] = {"ş", "a", "ب", "€", "😀"};
        for (int i = 0; i < 30; ++i) {
            type(keys[i % 5]);
            expectWholeEnd();
        }
        EXPECT_LT(field->getString().size(), box->GetText().size());
        for (int i = 0; i < 30; ++i) {
            field->deleteBackward();
            expectWholeEnd();
        }
        EXPECT_EQ(box->GetText(), "");
    }
}

// A box of two lines or more at its font wraps what is typed and never scrolls; a box of one line writes at its font
// in its middle, keeps the caret's end of a longer line in view, and keeps its font when the box is resized.
TEST_F(EditBoxes, ATallBoxWrapsAndAOneLineBoxScrollsAtItsFont) {
    const Controls ui = show("<EditBox Name='A' W='120' H='80' Padding='{4,2}' FSize='20'/>");
    tap({60, 40});
    type(std::string(60, 'w'));
    EXPECT_EQ(ui.Find<D_EditBox>("A")->GetTextField()->getString().size(), 60u);
    m_frame.reset();

    D_EditBox* box = focusedBox("Padding='{4,2}' FSize='20'");
    D_TextField* field = box->GetTextField();
    EXPECT_EQ(field->getFontSize(), 20);
    type(std::string(60, 'w'));
    EXPECT_LT(field->getString().size(), 60u);
    EXPECT_TRUE(box->GetText().ends_with(field->getString()));
    box->ReSetSize({200, 30});
    EXPECT_EQ(box->GetTextField()->getFontSize(), 20) << "a resized box writes as large as before";
}

TEST(TextFieldDecoding, CountsSixteenBitCharactersOnly) {
    char16_t out[3];
    EXPECT_EQ(D_TextField::Utf82Unicode(std::span(out, 0), "€"), -1);
    ASSERT_EQ(D_TextField::Utf82Unicode(out, "a😀ş€"), 3);
    EXPECT_TRUE(std::u16string_view(out, 3) == u"aş€");
}

}  // namespace
