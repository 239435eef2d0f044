// What the game looks up beside its link: offers, translations, and the pages that it opens in a browser.
#include <json/reader.h>

#include <string>

#include "Server/Feature.h"
#include "Server/Features/Products.h"

namespace server {
namespace {

constexpr const char* kNoPromotion = R"({"error": 1, "result": {}})";
constexpr const char* kReceipt = R"({"error": 0})";
// What a refill pack is listed at in the other currencies, by its price in cents.
constexpr int64_t kRialsPerCent = 4200;
constexpr const char* kPage =
    "<!DOCTYPE html><title>Emberhold</title><h1>Emberhold</h1>"
    "<p>You are playing on a server of your own. It has no forum, store or support desk.</p>";

WebRoute always(const char* body, const char* contentType) {
    return [=](World&, const WebRequest&) { return WebResponse{body, contentType}; };
}

WebResponse listGemPacks(World&, const WebRequest&) {
    Json::Value products(Json::arrayValue);
    for (const GemPack& pack : kGemPacks) {
        Json::Value& product = products.append(Json::objectValue);
        product["pc_id"] = std::to_string(pack.id);
        product["pc_name"] = pack.name;
        product["pc_point"] = std::to_string(pack.gems);
        product["pc_free_point"] = pack.freeGems;
        product["pc_flag"] = std::to_string(static_cast<int>(pack.flag));
        product["pcc_price_usd"] = pack.dollars;
        product["pcc_price_rmb"] = pack.yuan;
        product["pcc_price_cfg"] = std::string("USD:") + pack.dollars + "|IRR:" + pack.rials;
    }
    // The refill packs too, so that an edition that prices them by the list finds them.
    for (const RefillPack& pack : kRefillPacks) {
        Json::Value& product = products.append(Json::objectValue);
        const std::string dollars = dollarsOf(pack.cents);
        product["pc_id"] = std::to_string(pack.id);
        product["pc_name"] = "Refill pack";
        product["pc_point"] = std::to_string(pack.gems);
        product["pc_free_point"] = 0;
        product["pc_flag"] = "0";
        product["pcc_price_usd"] = dollars;
        product["pcc_price_rmb"] = std::to_string(yuanOfCents(pack.cents));
        product["pcc_price_cfg"] = "USD:" + dollars + "|IRR:" + std::to_string(pack.cents * kRialsPerCent);
    }
    return WebResponse::json(products);
}

// Every text comes back as it is, as if it were in the wanted language already.
WebResponse translate(World&, const WebRequest& request) {
    Json::Value texts;
    Json::Value answer;
    if (!Json::Reader().parse(request.value("texts"), texts) || !texts.isArray()) {
        answer["error"] = "texts must be an array";
        return WebResponse::json(answer);
    }
    for (const Json::Value& text : texts) {
        Json::Value& translation = answer["data"].append(Json::objectValue);
        translation["t"] = text;
        translation["l"] = request.value("target");
    }
    return WebResponse::json(answer);
}

const auto kWebLookUps = Feature()
                             .serves("/cash_shop.json", listGemPacks)
                             .serves("/app-install/client-api.php", always(kNoPromotion, "application/json"))
                             .serves("/api/set_msg_opened.php", always(kReceipt, "application/json"))
                             .serves("/api/translate.php", translate)
                             .serves("/pages/", always(kPage, "text/html"));

}  // namespace
}  // namespace server
