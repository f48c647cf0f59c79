#include "gameplay/services/spec_offer_fields.h"

#include <cmath>
#include <limits>

namespace gm {

double NumberOf(const Json* value) {
    if (!value || value->What == Json::Kind::Null)
        return 0;
    if (value->What == Json::Kind::Number)
        return value->Number;
    if (value->What == Json::Kind::Text) {
        if (const std::optional<double> number = ParseDouble(Trim(value->Text)))
            return *number;
    }
    throw SpecOfferFieldError("a value is not a number");
}

int WholeNumberOf(const Json* value) {
    const double number = std::round(NumberOf(value));
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw SpecOfferFieldError("a number is out of range");
    return static_cast<int>(number);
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
    std::erase_if(names, [](unsigned char c) { return std::isspace(c); });
    std::vector<ShopItemType> offers;
    for (const std::string_view name : Split(names, ',')) {
        if (name.empty())
            throw SpecOfferFieldError("specOffers holds an empty name");
        if (const ShopItemType type = EnumIgnoringCase<ShopItemType>(name, "specOffers"); type != ShopItemType::none)
            offers.push_back(type);
    }
    return offers;
}

} // namespace gm
