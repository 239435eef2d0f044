/*
 * Writes real-money prices in the form that goes with a language. LocalCurrencyOf finds the
 * language in a table and checks that the product lists a price in that currency; the caller then
 * passes the listed amount to Write. DollarPrice covers the products and languages for which that
 * lookup gives null. TomanPrice stands apart: it reads the rial price straight from the product.
 */
#include "UIKit/RealMoney.h"

#include <map>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/Settings.h"
#include "App/TextUtil.h"
#include "Data/Records/Web.h"
#include "Data/Text.h"

namespace {

constexpr TextId kCurrencyName{77};
constexpr int kRialLanguage = 17;

// Keyed by language number. A language left out of the table gets null from LocalCurrencyOf, so
// its screens fall back to dollars.
const std::map<int, LocalCurrency> kCurrencies{
    {1, {"TWD", PriceForm::Separated}},
    {3, {"EUR", PriceForm::TwoDecimals}},
    {4, {"EUR", PriceForm::TwoDecimals}},
    {8, {"EUR", PriceForm::TwoDecimals}},
    {13, {"EUR", PriceForm::TwoDecimals}},
    {9, {"THB", PriceForm::Whole}},
    {5, {"RUB", PriceForm::Whole}},
    {6, {"JPY", PriceForm::SeparatedAfter}},
    {10, {"KRW", PriceForm::SeparatedNoBlank}},
    {12, {"TRY", PriceForm::DecimalsAfter}},
    {11, {"IDR", PriceForm::Whole}},
    {14, {"BRL", PriceForm::TwoDecimals}},
    {16, {"VND", PriceForm::NoDecimals}},
    {kRialLanguage, {"IRR", PriceForm::Tenths}},
};

}  // namespace

std::string LocalCurrency::Write(float amount) const {
    const std::string& name = GetTextInfo(kCurrencyName);
    // The forms built on this drop the fraction, so 1234.9 reads 1,234; NoDecimals rounds in its
    // format instead and gives 1235.
    const auto whole = static_cast<int64_t>(amount);
    switch (form) {
        case PriceForm::Separated: return Format("%s %s", name, FormatThousandsSeparator(whole));
        case PriceForm::TwoDecimals: return Format("%s %.2f", name, amount);
        case PriceForm::Whole: return Format("%d %s", whole, name);
        case PriceForm::SeparatedAfter: return Format("%s %s", FormatThousandsSeparator(whole), name);
        case PriceForm::SeparatedNoBlank: return Format("%s%s", FormatThousandsSeparator(whole), name);
        case PriceForm::DecimalsAfter: return Format("%.2f %s", amount, name);
        case PriceForm::NoDecimals: return Format("%s %.0f", name, amount);
        case PriceForm::Tenths:
            // Divided before it is cut: 12345 rials make 1234.5, shown as 1,234.
            return Format("%s %s", FormatThousandsSeparator(static_cast<int64_t>(amount / 10)), name);
    }
    return {};
}

// The result points into the constant table, so it stays valid and is not the caller's to free.
const LocalCurrency* LocalCurrencyOf(const T_CashShopInfo& product, int language) {
    const auto found = kCurrencies.find(language);
    return found != kCurrencies.end() && product.PriceList.contains(found->second.code) ? &found->second : nullptr;
}

const LocalCurrency* LocalCurrencyOf(const T_CashShopInfo& product) {
    return LocalCurrencyOf(product, g_Lang);
}

std::string DollarPrice(double dollars, DollarForm form) {
    switch (form) {
        // The currency's name is the language's word for the dollar: "USD" in English, "دولار" in Arabic.
        case DollarForm::RegionalYuan:
            if (IsHalvexVersion()) return Format("RMB %.2f", dollars);
            // In the other editions this form reads just as Colon does.
            [[fallthrough]];
        case DollarForm::Colon: return Format("%s: %.2f", GetTextInfo(kCurrencyName), dollars);
    }
    return {};
}

std::optional<std::string> TomanPrice(const T_CashShopInfo& product) {
    const auto rials = product.PriceList.find("IRR");
    if (g_Lang != kRialLanguage || rials == product.PriceList.end()) return std::nullopt;
    return Format("%s T", FormatThousandsSeparator(static_cast<int64_t>(rials->second / 10)));
}
