#pragma once

// XML::Serialize and XML::Deserialize for the save's records, and for any record made of them. For sources only.

#include "engine/storage/xml_record.h"
#include "gameplay/save/progress_records.h"

namespace gm {

template <>
inline constexpr std::string_view kXmlName<ShopItemType> = "Type";

template <>
inline constexpr bool kXmlStoresNothing<Resolution> = true;

} // namespace gm
