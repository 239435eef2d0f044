/*
 * Turns the services' answers, XML for the activity lists and JSON for shop items, gift bags and
 * promotions, into records. Small readers fetch one field each and give the public functions a
 * plain value even when an XML child is absent, so those can fill a record without checking field
 * by field. Times arrive as text; for activities they are parsed and then shifted to GMT with the
 * zone held in a WebOfferState, which must therefore be filled first. The XML root must not be
 * null.
 */
#include "App/WebAnswers.h"

#include "App/Json.h"
#include "App/TextUtil.h"
#include "App/TimeUtil.h"
#include "App/Tinyxml_loader.h"
#include "App/Xml.h"

namespace {

constexpr size_t kTripleSize = 3;

// A missing child and a text that yields no decoded value both read as "". The parent itself is
// dereferenced, so it must exist.
std::string ChildText(const TiXmlElement* parent, const char* name) {
    const TiXmlElement* child = parent->FirstChildElement(name);
    return child ? GetDecodeText(child).value_or("") : "";
}

template <class Number = int>
Number ChildNumber(const TiXmlElement* parent, const char* name) {
    // The cast narrows without a range check: 300 read as uint8_t becomes 44.
    return static_cast<Number>(ToInt(ChildText(parent, name)));
}

// XmlChildren accepts a null parent, so an answer without this list gives an empty vector.
std::vector<const TiXmlElement*> ChildArray(const TiXmlElement* parent, const char* name) {
    return XmlChildren(parent->FirstChildElement(name), "array");
}

// Empty text is turned away before parsing, and any result but 0 from API_StringToTimeEX counts as
// failure. The empty optional lets each caller choose what an unreadable time means.
std::optional<int> ReadTime(const std::string& text) {
    time_t time = 0;
    if (text.empty() || API_StringToTimeEX(text, time) != 0) return std::nullopt;
    return static_cast<int>(time);
}

// Both ends are written each time, so a time missing from this answer becomes kNoTime and does not
// linger from an earlier one.
void ReadPeriod(WebOfferState& period, const std::string& start, const std::string& end) {
    period.startTime = ReadTime(start).value_or(WebOfferState::kNoTime);
    period.endTime = ReadTime(end).value_or(WebOfferState::kNoTime);
}

// Works on any record with these four members. A time that can't be read leaves the record's field
// at the value it had; the zone is applied only to times that were parsed.
template <class Activity>
void SetGmtTimes(Activity& activity, const WebOfferState& zone) {
    if (const auto start = ReadTime(activity.StartTimeText)) activity.StartTime = zone.ToGmt(*start);
    if (const auto end = ReadTime(activity.EndTimeText)) activity.EndTime = zone.ToGmt(*end);
}

// The type decides how the detail is stored: an icon row is split into Icons and leaves
// DetailContent empty, while other types keep the text as it came.
T_ActivityContent ReadContent(const TiXmlElement* line) {
    T_ActivityContent content{.Type = ChildNumber(line, "Type")};
    const std::string detail = ChildText(line, "DetailContent");
    if (content.Type != T_ActivityContent::kIconRow) {
        content.DetailContent = detail;
        return content;
    }
    for (const std::string& icon : SplitStdString(detail, ",")) {
        const std::vector<int> numbers = SplitInts(icon, ":");
        // "5:2:1,6:4" yields one icon, {5, 2, 1}; the second entry is too short and is dropped.
        // Numbers after the third are ignored, whereas ReadGiftBag accepts exactly three.
        if (numbers.size() >= kTripleSize) content.Icons.push_back({numbers[0], numbers[1], numbers[2]});
    }
    return content;
}

T_ActivityButton ReadButton(const TiXmlElement* button) {
    return {
        .ButtonType = ChildNumber(button, "ButtonType"),
        .ButtonNameId = ChildNumber(button, "ButtonNameId"),
        .ButtonName = ChildText(button, "ButtonName"),
        .ButtonUrl = ChildText(button, "ButtonUrl"),
    };
}

std::string MemberText(const Json::Value& object, const char* key) {
    return JsonText(JsonMember(object, key));
}

int MemberInt(const Json::Value& object, const char* key) {
    return JsonInt(JsonMember(object, key));
}

// "a:0.5|b:2" gives two prices. An entry that does not split into exactly two parts is skipped,
// and a repeated name keeps its last price.
std::map<std::string, float> ReadPriceList(const std::string& text) {
    std::map<std::string, float> prices;
    for (const std::string& entry : SplitStdString(text, "|")) {
        const std::vector<std::string> parts = SplitStdString(entry, ":");
        if (parts.size() == 2) prices[parts[0]] = ToFloat(parts[1]);
    }
    return prices;
}

T_GiftBagInfo ReadGiftBag(const Json::Value& offer) {
    T_GiftBagInfo bag{
        .Id = MemberInt(offer, "pc_id"),
        .NameId = MemberInt(offer, "NameId"),
        .OriginalPrice = ToFloat(MemberText(offer, "OriginalPrice")),
        .Name = MemberText(offer, "Name"),
        .Discount = MemberText(offer, "Discount"),
        .Product = _initShopItem(JsonMember(offer, "pc_config")),
    };
    // "7:1:20,8:2" gives one item, {7, 1, 20}, since an entry must hold exactly three numbers.
    for (const std::string& item : SplitStdString(MemberText(offer, "Config"), ",")) {
        const std::vector<int> numbers = SplitInts(item, ":");
        if (numbers.size() == kTripleSize) bag.Items.push_back({numbers[0], numbers[1], numbers[2]});
    }
    return bag;
}

}  // namespace

// Fills the period and returns the list even when the service says it is not open; the caller has
// to look at period.open.
std::vector<T_ActivityInfo> ReadActivities(const TiXmlElement* root, WebOfferState& period) {
    period.open = ChildNumber(root, "isOpen") == 1;
    // Both zones must be read before the loop, because SetGmtTimes uses them for every activity.
    period.timezone = ChildNumber<int8_t>(root, "timezone");
    period.skewTimezone = ChildNumber<int8_t>(root, "skew_timezone");
    ReadPeriod(period, ChildText(root, "starttime"), ChildText(root, "endtime"));

    std::vector<T_ActivityInfo> activities;
    for (const TiXmlElement* entry : ChildArray(root, "ActivityReport")) {
        // The size is taken before the record is added, so the keys run 0, 1, 2 and equal the
        // positions in the vector.
        activities.push_back({
            .Key = static_cast<int>(activities.size()),
            .TaskID = ChildNumber<uint8_t>(entry, "TaskID"),
            .ImageIcon = ChildNumber<uint8_t>(entry, "ImageIcon"),
            .SmallIcon = ChildNumber<uint8_t>(entry, "SmallIcon"),
            .Name = ChildText(entry, "Name"),
            .Comment = ChildText(entry, "Comment"),
            .Time = ChildText(entry, "Time"),
            .RewardComment = ChildText(entry, "RewardComment"),
            .Url = ChildText(entry, "Url"),
            .StartTimeText = ChildText(entry, "starttime"),
            .EndTimeText = ChildText(entry, "endtime"),
        });
        SetGmtTimes(activities.back(), period);
    }
    return activities;
}

std::vector<T_ActivityInfoEx> ReadExtendedActivities(const TiXmlElement* root) {
    const WebOfferState zone{.timezone = ChildNumber<int8_t>(root, "Timezone")};
    std::vector<T_ActivityInfoEx> activities;
    for (const TiXmlElement* entry : ChildArray(root, "ActivityReport")) {
        T_ActivityInfoEx activity{
            .Key = static_cast<int>(activities.size()),
            .ImageIcon = ChildNumber<uint8_t>(entry, "ImageIcon"),
            .SmallIcon = ChildNumber<uint8_t>(entry, "SmallIcon"),
            .Name = ChildText(entry, "Name"),
            .StartTimeText = ChildText(entry, "StartTime"),
            .EndTimeText = ChildText(entry, "EndTime"),
        };
        SetGmtTimes(activity, zone);
        // An activity without details or buttons is still added, with those lists empty.
        for (const auto* line : ChildArray(entry, "ActivityDetail")) activity.Contents.push_back(ReadContent(line));
        for (const auto* button : ChildArray(entry, "ActivityButton")) activity.Buttons.push_back(ReadButton(button));
        activities.push_back(std::move(activity));
    }
    return activities;
}

// The order of the checks matters, as each missing key returns what was read so far. A product
// without "pc_flag" keeps its id, name and both point values, but gets no price even if one is
// present.
T_CashShopInfo _initShopItem(const Json::Value& product) {
    // A key whose value is JSON null counts as missing.
    const auto has = [&product](const char* key) { return !JsonMember(product, key).isNull(); };
    const char* priceKey = IsHalvexVersion() ? "pcc_price_rmb" : "pcc_price_usd";

    if (!has("pc_id") || !has("pc_name")) return {};
    T_CashShopInfo item{.Id = MemberInt(product, "pc_id"), .Name = MemberText(product, "pc_name")};
    if (!has("pc_point")) return item;
    item.Points = MemberInt(product, "pc_point");
    if (!has("pc_free_point")) return item;
    item.FreePoints = MemberInt(product, "pc_free_point");
    if (!has("pc_flag")) return item;
    item.Flag = static_cast<uint8_t>(MemberInt(product, "pc_flag"));
    if (!has(priceKey)) return item;
    item.Price = ToFloat(MemberText(product, priceKey));
    // Reached only when the single price exists, so a price list on its own is not read.
    item.PriceList = ReadPriceList(MemberText(product, "pcc_price_cfg"));
    return item;
}

std::vector<T_GiftBagInfo> ReadGiftBags(const Json::Value& root, WebOfferState& period) {
    // Set before the open check, so that an answer saying "closed" still counts as an answer.
    period.answered = true;
    period.open = MemberInt(root, "IsOpen") == 1;
    // Returns with the period's zone and times untouched; they may still hold values from an
    // earlier answer.
    if (!period.open) return {};

    period.skewTimezone = static_cast<int8_t>(MemberInt(root, "skew_timezone"));
    ReadPeriod(period, MemberText(root, "StartTime"), MemberText(root, "EndTime"));
    std::vector<T_GiftBagInfo> bags;
    for (const Json::Value& offer : JsonMember(root, "Giftbag")) bags.push_back(ReadGiftBag(offer));
    return bags;
}

void ReadAppPromotion(const Json::Value& root, T_AppPromotionInfo& promotion) {
    promotion.state = MemberInt(root, "error");
    // For any other state the remaining fields keep what they held before, so the caller must
    // check the state before using them.
    if (promotion.state != T_AppPromotionInfo::kValid) return;

    const Json::Value& result = JsonMember(root, "result");
    promotion.id = MemberText(result, "id");
    promotion.title = MemberText(result, "title");
    promotion.content = MemberText(result, "content");
    promotion.imageUrl = MemberText(result, "img");
    promotion.clickUrl = MemberText(result, "click_url");
    promotion.targetPackage = MemberText(result, "target_app_sign");
    promotion.pointName = MemberText(result, "point_name");
    promotion.points = MemberInt(result, "points");
}
