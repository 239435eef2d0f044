// The chores that many screens share, each done by one helper: a toast with its placeholders filled, and a real-money
// price in the language's own currency or in dollars, a need coloured against what is held, and the page bar of a list
// that the server sends a page at a time.
#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "App/Globals.h"
#include "App/Settings.h"
#include "Data/Records/Web.h"
#include "Support/Driver.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/PageBar.h"
#include "UIKit/Prices.h"
#include "UIKit/RealMoney.h"

namespace {

TEST(SharedChores, AToastFillsItsTextsPlaceholdersInOrder) {
    Driver game;
    game.enterCity();
    struct Case {
        std::function<void()> toast;
        std::string says;
    };
    // Arguments fill the placeholders from left to right, whether they are numbers, strings or
    // literals. In the last case the text has one placeholder, so "spare" is left out without harm
    // to the rest.
    const Case cases[] = {
        {[] { Toast(TextId{34549}, 10000); }, "You need a battle power of 10000."},
        {[] { Toast(TextId{36240}, std::string("Ember Wardens")); }, "You are now a member of Ember Wardens."},
        {[] { Toast(TextId{102515}, "2h", "Zeb", 3); }, "2h ago you beat Zeb and rose by 3."},
        {[] { Toast(TextId{34549}, 5, "spare"); }, "You need a battle power of 5."},
    };
    for (const Case& c : cases) {
        c.toast();
        EXPECT_EQ(Driver::toast(), c.says);
    }
}

TEST(SharedChores, RegionalTheEditionWritesItsPlainPricesInYuan) {
    Driver game;
    game.enterCity();  // with the texts, where 77, the currency's name, is "USD"
    // A function rather than a stored array, so that both prices are written anew after the
    // setting changes.
    const auto prices = [] {
        return std::array{DollarPrice(6, DollarForm::RegionalYuan), DollarPrice(6, DollarForm::Colon)};
    };
    EXPECT_THAT(prices(), testing::ElementsAre("USD: 6.00", "USD: 6.00"));
    Settings().halvexEdition = true;
    EXPECT_THAT(prices(), testing::ElementsAre("RMB 6.00", "USD: 6.00"));
    // The setting outlives this test. The checks before it are EXPECT, which carry on after a
    // failure, so this line is reached and later tests get the usual prices.
    Settings().halvexEdition = false;
}

TEST(SharedChores, ARealMoneyPriceReadsAsTheLanguageWritesIt) {
    Driver game;
    game.enterCity();  // with the texts, where 77, the currency's name, is "USD"
    // Kept because the last loop changes the global. The ASSERT that could leave the test early
    // comes before the first change, so the language is put back on every path that altered it.
    const uint8_t language = g_Lang;
    struct Case {
        int language;
        const char* code;
        float amount;
        const char* says;  // null: the language shows dollars
    };
    // Languages differ in the place of the name, the space, the separators and the decimals. 299.9
    // is cut to 299 rather than rounded, 22000.4 loses its fraction and gets no comma, and 125000
    // IRR is divided by ten to 12,500. A product without the language's own currency gives null: 2
    // doesn't take TWD, which is priced for 1.
    for (const Case& c :
         {Case{1, "TWD", 1234567, "USD 1,234,567"}, Case{3, "EUR", 4.5f, "USD 4.50"}, Case{5, "RUB", 299.9f, "299 USD"},
          Case{6, "JPY", 12000, "12,000 USD"}, Case{10, "KRW", 5500, "5,500USD"}, Case{12, "TRY", 34.99f, "34.99 USD"},
          Case{14, "BRL", 19.9f, "USD 19.90"}, Case{16, "VND", 22000.4f, "USD 22000"},
          Case{17, "IRR", 125000, "12,500 USD"}, Case{2, "TWD", 10, nullptr}, Case{3, "USD", 10, nullptr}}) {
        T_CashShopInfo product;
        product.PriceList[c.code] = c.amount;
        const LocalCurrency* local = LocalCurrencyOf(product, c.language);
        ASSERT_EQ(local != nullptr, c.says != nullptr) << c.language << " " << c.code;
        if (local) {
            // The entry names the code under which the product's price is looked up, so the amount
            // comes from the list and not from the entry.
            EXPECT_EQ(local->Write(product.PriceList.at(local->code)), c.says) << c.language;
        }
    }

    // Every dollar price reads one way, whatever screen sells it.
    EXPECT_EQ(DollarPrice(1.99f, DollarForm::Colon), "USD: 1.99");
    EXPECT_EQ(DollarPrice(1.99f, DollarForm::RegionalYuan), "USD: 1.99");

    struct Toman {
        uint8_t language;
        const char* code;
        std::optional<std::string> says;
    };
    // TomanPrice takes the language from the global, so it is set for each case. It gives a price
    // only for language 17 with an IRR price, 125000 / 10 = 12,500, and nothing when either is
    // missing.
    for (const Toman& c :
         {Toman{17, "IRR", "12,500 T"}, Toman{17, "USD", std::nullopt}, Toman{2, "IRR", std::nullopt}}) {
        g_Lang = c.language;
        T_CashShopInfo product;
        product.PriceList[c.code] = 125000;
        EXPECT_EQ(TomanPrice(product), c.says) << int(c.language) << " " << c.code;
    }
    g_Lang = language;
}

TEST(SharedChores, ANeedIsRedOnlyWhileTooLittleIsHeld) {
    constexpr engine::Color3 kGold(255, 224, 128);
    struct Case {
        int64_t needed, held;
        engine::Color3 met, shown;
    };
    // Holding exactly what is needed counts as met, and so does needing 0 with 0 held.
    // 5,000,000,000 doesn't fit in 32 bits, so both amounts have to stay 64-bit all the way.
    for (const Case& c :
         {Case{100, 99, engine::kYellow, engine::kRed}, Case{100, 100, engine::kYellow, engine::kYellow},
          Case{100, 5'000'000'000, kGold, kGold}, Case{0, 0, kGold, kGold}, Case{1, -1, kGold, engine::kRed}}) {
        EXPECT_EQ(NeedColor(c.needed, c.held, c.met), c.shown) << c.needed << " against " << c.held;
    }
    EXPECT_EQ(NeedColor(10, 20), engine::kYellow) << "by default a met need is yellow";
}

TEST(SharedChores, APageBarLeadsOnlyToPagesThatExist) {
    struct Step {
        PageStep step;
        int page, pages;
        std::optional<int> leadsTo;
    };
    using enum PageStep;
    // Pages count from 0 and -1 stands for none yet, from where Next leads to 0 if there is a
    // page. At either end the step leads nowhere. First and Last differ on an empty list: First
    // still gives 0, Last gives nothing.
    for (const Step& c :
         {Step{First, 3, 5, 0}, Step{First, -1, 0, 0}, Step{Previous, 3, 5, 2}, Step{Previous, 0, 5, {}},
          Step{Previous, -1, 5, {}}, Step{Next, 3, 5, 4}, Step{Next, 4, 5, {}}, Step{Next, -1, 5, 0},
          Step{Next, -1, 0, {}}, Step{Last, 1, 5, 4}, Step{Last, -1, 0, {}}}) {
        EXPECT_EQ(PageAfter(c.step, c.page, c.pages), c.leadsTo)
            << static_cast<int>(c.step) << " from " << c.page << " of " << c.pages;
    }

    struct Typed {
        const char* text;
        int pages;
        std::optional<int> page;
    };
    // Typed numbers count from 1, so "3" is page 2. One too large is held to the last page,
    // 99999999 of 5 giving 4, and with no pages "7" gives 0. Text that doesn't start with a number
    // above 0 gives nothing, but digits before other characters count: "4x" is page 3.
    for (const Typed& c :
         {Typed{"3", 5, 2}, Typed{"1", 5, 0}, Typed{"99999999", 5, 4}, Typed{"7", 0, 0}, Typed{"0", 5, {}},
          Typed{"", 5, {}}, Typed{"-2", 5, {}}, Typed{"x", 5, {}}, Typed{"4x", 5, 3}}) {
        EXPECT_EQ(TypedPage(c.text, c.pages), c.page) << '"' << c.text << "\" of " << c.pages;
    }
}

}  // namespace
