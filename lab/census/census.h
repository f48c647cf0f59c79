#pragma once

// What the rules' sources declare, for the content rules to compare with what content places. The build writes the
// lists from the sources under src/gameplay (take_census.cpp).

#include <algorithm>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/animation/animator.h"

namespace gm::lab {

// True when the component is of the class or of one derived from it.
using IsOfClass = bool (*)(const Component&);

struct ComponentClass {
    std::string_view Name;
    IsOfClass Describes;
};

// A parameter that a class sets, or a state that it plays, on the animators of one of its members.
struct AnimatorDrive {
    enum class Kind { Parameter, State };

    std::string_view Class, Field;
    Kind What;
    AnimId Name;
    std::string_view Text; // as the source gives it
    IsOfClass Describes = nullptr;
    RefList<Animator> (*Animators)(const Component&) = nullptr; // null when the member is not public
};

// A class that the rules' code adds to a node itself, and where.
struct AddedByCode {
    std::string_view Name, Source;
};

const std::vector<ComponentClass>& GameplayComponents();
const std::vector<AddedByCode>& ComponentsAddedByCode();
const std::vector<AnimatorDrive>& AnimatorDrives();

// The parts that the written lists are made of.

template <class T>
bool IsOf(const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
}

inline RefList<Animator> AnimatorsOf(const Ref<Animator>& animator) {
    return {animator};
}

inline RefList<Animator> AnimatorsOf(const RefList<Animator>& animators) {
    return animators;
}

// `Ref<Animator> Curency_Animators[kResourceKinds]`.
template <size_t N>
RefList<Animator> AnimatorsOf(const Ref<Animator> (&animators)[N]) {
    return {std::begin(animators), std::end(animators)};
}

// A node whose own animator the class drives: `FinishParticles->Get<Animator>()`.
inline RefList<Animator> AnimatorsOf(const Ref<Node>& node) {
    if (!node)
        return {};
    return {node->Get<Animator>()};
}

// Null for a class that is no component.
template <class T>
ComponentClass Candidate(std::string_view name) {
    if constexpr (std::is_base_of_v<Component, T>)
        return {name, IsOf<T>};
    else
        return {name, nullptr};
}

inline std::vector<ComponentClass> Components(std::initializer_list<ComponentClass> candidates) {
    std::vector<ComponentClass> components;
    std::ranges::copy_if(candidates, std::back_inserter(components), &ComponentClass::Describes);
    return components;
}

// `Read` gives the member's animators, or nothing where it cannot reach the member.
template <class T, class Read>
AnimatorDrive DriveOf(AnimatorDrive drive, Read) {
    if constexpr (!std::is_base_of_v<Component, T>)
        return drive;
    drive.Describes = IsOf<T>;
    if constexpr (!std::is_void_v<std::invoke_result_t<Read, const T&>>)
        drive.Animators = [](const Component& component) { return Read{}(static_cast<const T&>(component)); };
    return drive;
}

// A member that the class keeps to itself is reached as an explicit instantiation may reach any member: the census
// writes `GM_REACH(N, Class, field)` once for each member, and the drive reads it through its tag.
template <int N>
struct MemberTag {
    friend constexpr auto MemberOf(MemberTag);
};

template <class Tag, auto Pointer>
struct Reach {
    friend constexpr auto MemberOf(Tag) { return Pointer; }
};

template <class T, int N>
AnimatorDrive DriveOfMember(AnimatorDrive drive) {
    if constexpr (std::is_base_of_v<Component, T>) {
        drive.Describes = IsOf<T>;
        drive.Animators = [](const Component& component) {
            return AnimatorsOf(static_cast<const T&>(component).*MemberOf(MemberTag<N>{}));
        };
    }
    return drive;
}

// A member that holds structs, each with an animator: `garageDroneSlots[].Animator`.
template <class T, int N, class Read>
AnimatorDrive DriveOfEach(AnimatorDrive drive, Read) {
    if constexpr (std::is_base_of_v<Component, T>) {
        drive.Describes = IsOf<T>;
        drive.Animators = [](const Component& component) {
            RefList<Animator> all;
            for (const auto& element : static_cast<const T&>(component).*MemberOf(MemberTag<N>{}))
                std::ranges::copy(AnimatorsOf(Read{}(element)), std::back_inserter(all));
            return all;
        };
    }
    return drive;
}

inline std::vector<AnimatorDrive> Reachable(std::initializer_list<AnimatorDrive> drives) {
    std::vector<AnimatorDrive> reachable;
    std::ranges::copy_if(drives, std::back_inserter(reachable), &AnimatorDrive::Describes);
    return reachable;
}

#define GM_DRIVES(Class, field, kind, name)                                                                            \
    ::gm::lab::DriveOf<::Class>({#Class, #field, ::gm::lab::AnimatorDrive::Kind::kind, ::gm::AnimId(name), #name},     \
                                [](const auto& component) {                                                            \
                                    if constexpr (requires { ::gm::lab::AnimatorsOf(component.field); })               \
                                        return ::gm::lab::AnimatorsOf(component.field);                                \
                                })

#define GM_REACH(n, Class, field) template struct ::gm::lab::Reach<::gm::lab::MemberTag<n>, &::Class::field>;

#define GM_DRIVES_MEMBER(n, Class, field, kind, name)                                                                  \
    ::gm::lab::DriveOfMember<::Class, n>(                                                                              \
        {#Class, #field, ::gm::lab::AnimatorDrive::Kind::kind, ::gm::AnimId(name), #name})

#define GM_DRIVES_EACH(n, Class, list, field, kind, name)                                                              \
    ::gm::lab::DriveOfEach<::Class, n>(                                                                                \
        {#Class, #list "[]." #field, ::gm::lab::AnimatorDrive::Kind::kind, ::gm::AnimId(name), #name},                 \
        [](const auto& element) { return element.field; })

} // namespace gm::lab
