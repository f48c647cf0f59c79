#pragma once

// Described records as XML: one element a member, named as the member; a list's items are named after their type;
// enumerations go by name. This expands for every record it touches, so include it only in sources.
//
// Beside GM_MEMBERS a type may offer
//   ForEachProperty(visit), calling visit(name, getter, setter) for values that are stored after the members;
//   StoredValue(), a value that is stored in its place.

#include "engine/core/record.h"
#include "engine/core/strings.h"
#include "engine/storage/xml_element.h"

#include <fmt/core.h>

namespace gm {
namespace detail {

// "Car" from the signature "... [T = gm::Progress::Cars::Car]".
constexpr std::string_view LastNameIn(std::string_view signature) {
    signature = signature.substr(0, signature.rfind(']'));
    return signature.substr(signature.find_last_of(": ") + 1);
}

template <class T>
constexpr std::string_view SimpleTypeName() {
    return LastNameIn(__PRETTY_FUNCTION__);
}

template <class T>
concept XmlList = requires(T list) { list.push_back(typename T::value_type{}); };

template <class T>
concept HasProperties = requires { T::ForEachProperty([](auto...) {}); };

} // namespace detail

// What a root or a list item of this type is called. Specialise it for another name.
template <class T>
constexpr std::string_view kXmlName = detail::SimpleTypeName<T>();

// Specialise it for a type that is written as an empty element and never read back.
template <class T>
constexpr bool kXmlStoresNothing = false;

template <class T>
void WriteXml(XmlElement& element, const T& value) {
    if constexpr (kXmlStoresNothing<T>) {
        return;
    } else if constexpr (requires { element.Write(value); }) {
        element.Write(value);
    } else if constexpr (DescribedEnum<T>) {
        element.Text = EnumName(value);
        if (element.Text.empty())
            element.ThrowExpected(EnumTypeName<T>());
    } else if constexpr (requires { value.StoredValue(); }) {
        WriteXml(element, value.StoredValue());
    } else if constexpr (detail::XmlList<T>) {
        for (const auto& item : value)
            WriteXml(element.AddChild(kXmlName<typename T::value_type>), item);
    } else {
        ForEachMember(value,
                      [&](std::string_view name, const auto& member) { WriteXml(element.AddChild(name), member); });
        if constexpr (detail::HasProperties<T>)
            T::ForEachProperty(
                [&](std::string_view name, auto get, auto) { WriteXml(element.AddChild(name), (value.*get)()); });
    }
}

// Reading on past what cannot be read: the member keeps its value, the list item is left out, and `skipped` gets why.
using XmlSkipped = std::vector<std::string>;

template <class T>
void ReadXml(const XmlElement& element, T& value, XmlSkipped* skipped = nullptr);

namespace detail {

// True when `value` was read. Without `skipped`, what cannot be read throws XmlError.
template <class T>
bool ReadPart(const XmlElement& element, T& value, XmlSkipped* skipped) {
    if (!skipped) {
        ReadXml(element, value);
        return true;
    }
    try {
        ReadXml(element, value, skipped);
        return true;
    } catch (const XmlError& error) {
        skipped->emplace_back(error.what());
        return false;
    }
}

inline void RequireNoText(const XmlElement& element, XmlSkipped* skipped) {
    if (!skipped)
        element.RequireNoText();
    else if (!Trim(element.Text).empty())
        skipped->push_back(fmt::format("<{}> holds text beside its elements", element.Name));
}

} // namespace detail

// A member without an element keeps its value; an element without a member is skipped; items are appended.
template <class T>
void ReadXml(const XmlElement& element, T& value, XmlSkipped* skipped) {
    if constexpr (kXmlStoresNothing<T>) {
        return;
    } else if constexpr (requires { element.Read(value); }) {
        element.Read(value);
    } else if constexpr (DescribedEnum<T>) {
        const std::optional<T> member = ParseEnum<T>(Trim(element.Text));
        if (!member)
            element.ThrowExpected(EnumTypeName<T>());
        value = *member;
    } else if constexpr (requires { value.StoredValue(); }) {
        ReadXml(element, value.StoredValue(), skipped);
    } else if constexpr (detail::XmlList<T>) {
        detail::RequireNoText(element, skipped);
        for (const XmlElement& child : element.Children) {
            if (child.Name != kXmlName<typename T::value_type>)
                continue;
            typename T::value_type item{};
            if (detail::ReadPart(child, item, skipped))
                value.push_back(std::move(item));
        }
    } else {
        detail::RequireNoText(element, skipped);
        const auto readMember = [&](std::string_view name, auto& member) {
            const XmlElement* child = element.FindChild(name);
            return child && detail::ReadPart(*child, member, skipped);
        };
        ForEachMember(value, readMember);
        if constexpr (detail::HasProperties<T>) {
            T::ForEachProperty([&](std::string_view name, auto get, auto set) {
                if (decltype((value.*get)()) stored{}; readMember(name, stored))
                    (value.*set)(stored);
            });
        }
    }
}

namespace XML {

template <class T>
std::string Serialize(const T& details) {
    XmlElement root{.Name = std::string(kXmlName<T>)};
    WriteXml(root, details);
    return root.ToDocument();
}

// Throws XmlError.
template <class T>
T Deserialize(std::string_view details) {
    T value{};
    ReadXml(XmlElement::Parse(details, kXmlName<T>), value);
    return value;
}

// What can be read of a damaged text: each member or item that cannot be read keeps its default, and `skipped` says
// which, and why.
template <class T>
T DeserializeWhatCan(std::string_view details, XmlSkipped& skipped) {
    std::string trouble;
    const XmlElement root = XmlElement::ParseWhatCan(details, trouble);
    if (!trouble.empty())
        skipped.push_back(std::move(trouble));
    if (root.Name != kXmlName<T>)
        skipped.push_back(fmt::format("the root is <{}>, not <{}>", root.Name, kXmlName<T>));
    T value{};
    detail::ReadPart(root, value, &skipped);
    return value;
}

} // namespace XML

} // namespace gm
