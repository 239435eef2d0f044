// A real-money price as the player's language writes it.
//
//     if (const LocalCurrency* local = LocalCurrencyOf(product))
//         label = local->Write(product.PriceList.at(local->code));
//     else
//         label = DollarPrice(product.Price, DollarForm::Colon);
#pragma once

#include <optional>
#include <string>

struct T_CashShopInfo;

// How a currency's prices read: where the currency's name (text 77) and the amount stand, and how the amount is cut.
enum class PriceForm {
    Separated,
    TwoDecimals,
    Whole,
    SeparatedAfter,
    SeparatedNoBlank,
    DecimalsAfter,
    NoDecimals,
    Tenths
};

// The currency that a language sells in, by its code in a product's price list.
struct LocalCurrency {
    const char* code;
    PriceForm form;

    // "TWD 1,234", "1,234 JPY", "12.50 TRY", and so on; the rial's amount is shown in tomans, a tenth of it.
    std::string Write(float amount) const;
};

// The language's currency when the product lists a price in it; null for the languages that show dollars.
const LocalCurrency* LocalCurrencyOf(const T_CashShopInfo& product, int language);
const LocalCurrency* LocalCurrencyOf(const T_CashShopInfo& product);

// The dollar price, under the language's name for the currency (text 77), written one way on every screen that sells
// for real money: "USD: 1.99", "دولار: 1.99". The regional edition's gem packs are priced in yuan, "RMB 1.99".
enum class DollarForm { Colon, RegionalYuan };
std::string DollarPrice(double dollars, DollarForm form);

// In the edition that sells in rial: the product's "IRR" price in tomans, "1,234 T"; nothing elsewhere or without one.
std::optional<std::string> TomanPrice(const T_CashShopInfo& product);
