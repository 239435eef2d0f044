// One name for each thing in every text, and figures that read as a player counts them.
#include <gmock/gmock.h>
#include <tinyxml.h>

#include <regex>

#include "Data/Records/Hero.h"
#include "Support/Driver.h"
#include "Support/Paths.h"
#include "UI/Hero/HeroFigures.h"

namespace {

// Every text of a language, by id.
std::map<int, std::string> Texts(const std::string& language) {
    TiXmlDocument document;
    const std::string bytes = ReadFile(ResourcesDir() / "font" / ("text_" + language + ".xml"));
    document.Parse(bytes.c_str());
    std::map<int, std::string> texts;
    for (const TiXmlElement* group = document.RootElement() ? document.RootElement()->FirstChildElement() : nullptr;
         group; group = group->NextSiblingElement())
        for (const TiXmlElement* text = group->FirstChildElement("Text"); text; text = text->NextSiblingElement("Text"))
            if (const char* words = text->Attribute("Txt")) texts[std::atoi(text->Attribute("Id"))] = words;
    return texts;
}

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

}  // namespace

// The names that lost to the buildings' own names, and to the words most texts use.
TEST(OneName, NoTextUsesANameThatAnotherTextCallsOtherwise) {
    const struct {
        const char* language;
        const char* retired;
        const char* kept;
    } names[] = {
        {"en", "hero clip", "hero shards"},
        {"en", "item house", "Trading Post"},
        {"en", "guild house", "Guild Hall"},
        {"en", "city centre", "Ember Keep"},
        {"en", "your keep", "Ember Keep"},
        {"en", "at keep level", "Ember Keep"},
        {"en", "jewel house", "Forge"},
        {"en", "spell room", "Spell Workshop"},
        {"en", "training ground", "Drill Yard"},
        {"ar", "بيت الأغراض", "دار التجارة"},
        {"ar", "مركز المدينة", "حصن الجمر"},
        {"ar", "مركز مدينتك", "حصن الجمر"},
        {"ar", "قلعتك", "حصن الجمر"},
        {"ar", "بيت الجواهر", "المسبك"},
        {"ar", "غرفة التعاويذ", "ورشة التعاويذ"},
        {"ar", "نقابة", "رابطة"},
        // Where the books are bought: the market's title is not on its screen, which reads "Caravan".
        {"en", "the guild market give", "Caravan"},
        {"ar", "وسوق الرابطة", "القافلة"},
    };
    std::map<std::string, std::map<int, std::string>> texts;
    for (const std::string language : {"en", "ar"}) {
        texts[language] = Texts(language);
        ASSERT_GT(texts[language].size(), 1000u) << language;
    }
    for (const auto& name : names) {
        for (const auto& [id, words] : texts[name.language])
            EXPECT_THAT(Lower(words), testing::Not(testing::HasSubstr(name.retired)))
                << "text " << id << " should say " << name.kept;
    }
    // A building that shares its name with a button of the city is read as that button: "build the shop". Each row
    // is a building's English name and the text of the button it must not be taken for; every text that names the
    // building in English names it in Arabic by the building's own Arabic name.
    const struct {
        const char* building;
        int button;
    } apart[] = {{"Trading Post", 1607}};
    for (const auto& row : apart) {
        int nameId = 0;
        for (const auto& [id, words] : texts["en"])
            if (words == row.building) nameId = id;
        ASSERT_NE(nameId, 0) << row.building;
        const std::string& name = texts["ar"].at(nameId);
        EXPECT_THAT(name, testing::Not(testing::HasSubstr(texts["ar"].at(row.button)))) << row.building;
        int naming = 0;
        for (const auto& [id, words] : texts["en"]) {
            if (id == nameId || words.find(row.building) == std::string::npos) continue;
            ++naming;
            EXPECT_THAT(texts["ar"].at(id), testing::HasSubstr(name)) << "text " << id << " names the " << row.building;
        }
        EXPECT_GE(naming, 5) << row.building;
    }
}

// Each currency has one Arabic word, and no other thing shares it: every text that names it in English names it by
// that word in Arabic, and the word stands only where the English names the currency (the heroes' jewels were once
// "gems" in Arabic too, and crystal had two words).
TEST(OneName, EachCurrencyHasOneArabicWordOfItsOwn) {
    const std::map<int, std::string> english = Texts("en"), arabic = Texts("ar");
    const struct {
        const char* english;
        std::vector<std::string> arabic;
        bool only;  // whether the Arabic word stands for nothing else
    } things[] = {
        {"\\bgems?\\b", {"جواهر", "جوهرة"}, true},
        {"\\bcrystal\\b", {"بلّور"}, true},
        {"\\bgold\\b", {"ذهب"}, false},
        {"\\bshards?\\b", {"شظايا", "شظية"}, false},
        {"\\bhonou?r\\b", {"شرف"}, false},
        {"\\bjewels?\\b", {"حُلي", "حلية"}, true},
    };
    const auto says = [](const std::string& words, const std::vector<std::string>& any) {
        return std::ranges::any_of(any, [&](const std::string& word) { return words.find(word) != std::string::npos; });
    };
    for (const auto& thing : things) {
        const std::regex named(thing.english, std::regex::icase);
        int naming = 0;
        for (const auto& [id, words] : english) {
            const bool inEnglish = std::regex_search(words, named);
            const bool inArabic = arabic.contains(id) && says(arabic.at(id), thing.arabic);
            naming += inEnglish;
            if (inEnglish) {
                EXPECT_TRUE(inArabic) << "text " << id << " names " << thing.english;
            } else if (thing.only) {
                EXPECT_FALSE(inArabic) << "text " << id << " is not about " << thing.english;
            }
        }
        EXPECT_GT(naming, 0) << thing.english;
    }
    EXPECT_TRUE(std::ranges::none_of(arabic, [](const auto& text) {
        return text.second.find("كريستال") != std::string::npos;
    })) << "crystal is بلّور";
}

// A button says what the screen that it opens calls itself, and a building's tip the word of the button that does what
// it calls for; two controls of one screen that do different things have
// different words; a page's figures use the word of its own labels.
TEST(OneName, AButtonNamesTheScreenItOpensAndAScreensControlsAreToldApart) {
    const std::map<std::string, std::map<int, std::string>> texts{{"en", Texts("en")}, {"ar", Texts("ar")}};
    const struct {
        int button, title;
        const char* where;
    } opens[] = {
        {37210, 34013, "the battle corner's second choice opens the campaign"},
        {98103, 808, "the city's crate button opens the crate offer"},
        {34476, 132000, "the camp's first button opens the monster siege"},
        {36188, 58, "the drill yard's tip names its only button, Drill"},
    };
    const struct {
        int one, other;
        const char* where;
    } apart[] = {
        {42912, 34093, "the settings' notices tab and its push switch"},
    };
    // The bag opens from the Trading Post, which has no button in the city's display: a text that sends goods to the
    // bag says where it is, and that a player who has none builds one first.
    const std::map<std::string, std::string> tradingPost{{"en", "Trading Post"}, {"ar", "دار التجارة"}};
    const std::map<std::string, std::string> build{{"en", "build"}, {"ar", "ابنِ"}};
    // The activity's reward page labels its steps with text 190, "Level %d"; its progress and rules say the same.
    const struct {
        const char* language;
        const char* word;
        const char* retired;
    } steps[] = {{"en", "level", "tier"}, {"ar", "مستو", "مرتبة"}};
    for (const auto& [language, words] : texts) {
        for (const auto& open : opens)
            EXPECT_EQ(words.at(open.button), words.at(open.title)) << language << ": " << open.where;
        for (const int id : {5, 715, 882, 887}) {
            EXPECT_THAT(words.at(id), testing::HasSubstr(tradingPost.at(language))) << language << ": " << id;
            EXPECT_THAT(words.at(id), testing::HasSubstr(build.at(language))) << language << ": " << id;
        }
        for (const auto& pair : apart)
            EXPECT_NE(words.at(pair.one), words.at(pair.other)) << language << ": " << pair.where;
        for (const auto& step : steps) {
            if (step.language != language) continue;
            for (const int id : {811, 849, 850, 881, 843}) {
                EXPECT_THAT(Lower(words.at(id)), testing::HasSubstr(step.word)) << id;
                EXPECT_THAT(Lower(words.at(id)), testing::Not(testing::HasSubstr(step.retired))) << id;
            }
        }
    }
}

TEST(HeroSpeeds, ReadAsBlowsASecondAndAStrideAgainstTheStandard) {
    Driver game;
    game.enterCity();
    const struct {
        int attackSpeed, moveSpeed;
        const char *blows, *stride;
    } heroes[] = {
        {1000, 180, "1 a second", "0%"},
        {1200, 150, "0.83 a second", "-17%"},
        {800, 216, "1.25 a second", "+20%"},
        {2000, 171, "0.5 a second", "-5%"},
    };
    for (const auto& hero : heroes) {
        T_HeroInfo info;
        info.Attack_Speed = hero.attackSpeed;
        info.Move_Speed = hero.moveSpeed;
        EXPECT_EQ(AttackSpeedText(info), hero.blows) << hero.attackSpeed;
        EXPECT_EQ(MoveSpeedText(info), hero.stride) << hero.moveSpeed;
    }
    // A soldier kind walks on the heroes' scale, and its card says so in the same words.
    for (const auto& [moveSpeed, stride] : {std::pair{150, "-17%"}, std::pair{240, "+33%"}, std::pair{180, "0%"}})
        EXPECT_EQ(StrideText(moveSpeed), stride) << moveSpeed;
}

// The words that the city writes over a building and on its button in the display say what the building does, never
// what reads as the name of another building or of another place: the drill yard's "Research" sent a player looking
// for a research building, and stood for the guild's research beside it. Every building kind with a tip or a button
// word is a row, with its own name in both languages.
TEST(OneName, ABuildingsTipAndButtonNameItsOwnJob) {
    const std::map<std::string, std::map<int, std::string>> texts{{"en", Texts("en")}, {"ar", Texts("ar")}};
    const struct {
        const char* english;
        const char* arabic;
        std::vector<int> words;  // its tips over the map, then its button's word
    } buildings[] = {
        {"Ember Keep", "حصن الجمر", {165000}},
        {"Hall of Heroes", "قاعة الأبطال", {1805, 59}},
        {"Barracks", "الثكنة", {60022, 53}},
        {"Gold Mine", "منجم الذهب", {54}},
        {"Crystal Spring", "نبع البلّور", {54}},
        {"Arena", "الحلبة", {60024, 59}},
        {"Spell Workshop", "ورشة التعاويذ", {34070, 57}},
        {"Hero Post", "موقع البطل", {34069, 55}},
        {"Drill Yard", "ساحة التدريب", {36188, 58}},
        {"Guild Hall", "دار الرابطة", {60024, 36147}},
        {"Trading Post", "دار التجارة", {}},
        {"Forge", "المسبك", {59}},
        {"Treasury", "الخزينة", {}},
        {"Crystal Vault", "قبو البلّور", {}},
        {"Watchtower", "برج المراقبة", {}},
        {"Wall", "السور", {}},
        {"Rally Post", "موقع الحشد", {}},
        {"Spirit Totem", "طوطم الأرواح", {}},
    };
    // Places that are not buildings of the city but have names of their own: the guild's research, in its two screens.
    const int otherPlaces[] = {36017, 36135};
    for (const auto& [language, words] : texts) {
        std::vector<std::string> names;
        for (const auto& building : buildings) names.push_back(language == "en" ? building.english : building.arabic);
        for (const auto& building : buildings) {
            const std::string own = language == "en" ? building.english : building.arabic;
            for (const int id : building.words) {
                const std::string word = Lower(words.at(id));
                for (const std::string& name : names) {
                    if (name == own) continue;
                    EXPECT_THAT(word, testing::Not(testing::HasSubstr(Lower(name))))
                        << language << ": text " << id << " over the " << building.english;
                }
                for (const int place : otherPlaces)
                    EXPECT_NE(word, Lower(words.at(place)))
                        << language << ": text " << id << " over the " << building.english;
            }
        }
    }
    // The drill yard's word is the help's "Drill your soldiers", which its window does.
    EXPECT_EQ(texts.at("en").at(36188), "Drill");
    EXPECT_EQ(texts.at("ar").at(36188), "درّب جنودك");
}
