/*
 * Turns JSON values of the offers document into numbers, shop item types and lists of them, or
 * throws SpecOfferFieldError with the field and the value in its message. The two narrower number
 * readers build on NumberOf and add only a range check.
 */
#include "gameplay/services/spec_offer_fields.h"

#include "engine/math/scalar.h"

namespace gm {
namespace {

// The value as the server wrote it, for a message.
std::string Written(const Json& value) {
    if (value.What == Json::Kind::Number)
        return ToText(value.Number);
    if (value.What == Json::Kind::Text)
        return fmt::format("\"{}\"", LogExcerpt(value.Text));
    return "a value that is no number";
}

// For the field salePercent holding the text abc, the message reads: salePercent "abc" is not a
// number.
[[noreturn]] void Refuse(std::string_view field, const Json& value, std::string_view reason) {
    throw SpecOfferFieldError(fmt::format("{} {} {}", field, Written(value), reason));
}

} // namespace

// Null counts as missing and gives 0. The text " 12.5 " gives 12.5, while true, a list or an
// object is refused.
double NumberOf(const Json& entry, std::string_view field) {
    const Json* value = entry.Find(field);
    if (!value || value->What == Json::Kind::Null)
        return 0;
    std::optional<double> number;
    if (value->What == Json::Kind::Number)
        number = value->Number;
    else if (value->What == Json::Kind::Text)
        number = ParseDouble(Trim(value->Text));
    // A text may spell "nan" or "inf", which no field can hold.
    if (!number || !std::isfinite(*number))
        Refuse(field, *value, "is not a number");
    return *number;
}

int WholeNumberOf(const Json& entry, std::string_view field) {
    const std::optional<int> number = CheckedRoundToInt(NumberOf(entry, field));
    // The lookup in the next line cannot give null: a missing field reads as 0, which is in range,
    // so only a present value gets here.
    if (!number)
        Refuse(field, *entry.Find(field), "is out of range");
    return *number;
}

float FloatOf(const Json& entry, std::string_view field) {
    const std::optional<float> number = CheckedToFloat(NumberOf(entry, field));
    if (!number)
        Refuse(field, *entry.Find(field), "is out of range");
    return *number;
}

ShopItemType ShopItemTypeOf(const Json* value) {
    if (!value || value->What != Json::Kind::Text)
        throw SpecOfferFieldError("an offer has no typeSku");
    return EnumIgnoringCase<ShopItemType>(value->Text, "typeSku");
}

std::vector<ShopItemType> OfferListOf(const Json* value) {
    if (!value || value->What != Json::Kind::Text)
        throw SpecOfferFieldError("specOffers is not a text");
    std::string names = value->Text;
    // Blanks inside a name go too: "Car_ Harvester, none" becomes "Car_Harvester,none" and yields
    // one offer. The parameter is unsigned because isspace is undefined for negative characters.
    std::erase_if(names, [](unsigned char c) { return std::isspace(c); });
    std::vector<ShopItemType> offers;
    for (const std::string_view name : Split(names, ',')) {
        if (name.empty())
            throw SpecOfferFieldError(fmt::format("specOffers \"{}\" holds an empty name", LogExcerpt(value->Text)));
        if (const ShopItemType type = EnumIgnoringCase<ShopItemType>(name, "specOffers"); type != ShopItemType::none)
            offers.push_back(type);
    }
    return offers;
}

} // namespace gm
