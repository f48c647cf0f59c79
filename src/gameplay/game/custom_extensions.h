#pragma once

#include "engine/core/record.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "engine/storage/json.h"

namespace gm {

struct CustomExtensions {
    // The member of a JSON object; null when it is absent.
    static const Json* GetObject(const Json& tData, std::string_view name) { return tData.Find(name); }

    // The member of that name in any case; nothing when there is none.
    template <DescribedEnum T>
    static std::optional<T> ToEnum(std::string_view str) {
        for (const EnumMember& member : EnumMembers<T>()) {
            if (EqualsIgnoringCase(member.Name, Trim(str)))
                return static_cast<T>(member.Value);
        }
        return std::nullopt;
    }

    // Each sets one coordinate of the world position.
    static void SetX(Node& node, float x) { node.SetPosition({x, node.Position().y, node.Position().z}); }
    static void SetY(Node& node, float y) { node.SetPosition({node.Position().x, y, node.Position().z}); }
    static void SetZ(Node& node, float z) { node.SetPosition({node.Position().x, node.Position().y, z}); }
};

} // namespace gm
