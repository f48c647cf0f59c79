#pragma once

#include "engine/core/strings.h"
#include "engine/storage/json.h"
#include "gameplay/config/shop_item_type.h"

#include <stdexcept>
#include <vector>

namespace gm {

// A field of the remote offers file that cannot be taken; only its entry is dropped.
struct SpecOfferFieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// By name whatever the case, or by the number of a member; anything else is refused.
template <DescribedEnum E>
E EnumIgnoringCase(std::string_view text, std::string_view field) {
    const std::string_view trimmed = Trim(text);
    for (const EnumMember& member : EnumMembers<E>()) {
        if (EqualsIgnoringCase(member.Name, trimmed))
            return static_cast<E>(member.Value);
    }
    if (const std::optional<int> number = ParseInt(trimmed)) {
        if (!EnumName(static_cast<E>(*number)).empty())
            return static_cast<E>(*number);
    }
    throw SpecOfferFieldError(fmt::format("{} \"{}\" is no {}", field, LogExcerpt(text), EnumTypeName<E>()));
}

// The field `field` of an entry. A missing one reads as 0, and text that holds a number counts as that number. What is
// no finite number, or lies past the range of the field's type, is refused with the field's name and the value.
double NumberOf(const Json& entry, std::string_view field);
int WholeNumberOf(const Json& entry, std::string_view field);
float FloatOf(const Json& entry, std::string_view field);
ShopItemType ShopItemTypeOf(const Json* value);
// Names joined by ",", blanks anywhere; an empty name drops the whole list, `none` is left out.
std::vector<ShopItemType> OfferListOf(const Json* value);

} // namespace gm
