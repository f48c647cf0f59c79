/*
 * Links seven toggles to handlers for as long as the component is enabled, and each handler passes
 * the toggle's value on to a list of objects. The lists are what makes showing possible again,
 * because a search finds active objects only. Statics, their outlines and their ground parts share
 * one list, taken by whichever of the three toggles is used first.
 */
#include "gameplay/debug/test_off_objects.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/ui/controls/toggle.h"
#include "gameplay/cars/civils/car_civil.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/level/objects/utilities.h"
#include "gameplay/level/resource_collectible.h"

namespace gm {
namespace {

using Switch = void (TESTOFFOBJETCS::*)(bool);

// An object may have been destroyed since its list was taken, so each reference is tested before
// use.
template <class T>
void SetActive(const RefList<T>& components, bool on) {
    for (const Ref<T>& component : components) {
        if (component)
            component->node().SetActive(on);
    }
}

void SetOutlined(const RefList<MeshRenderer>& renderers, bool on) {
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (renderer)
            renderer->Outlined = on;
    }
}

// Only active objects are found: a list taken while some are hidden would lose them for good.
template <class T>
const RefList<T>& CollectOnce(RefList<T>& list) {
    // An empty result is not remembered as taken: with no objects of the kind yet, the next
    // switching searches again.
    if (list.empty())
        list = FindComponents<T>();
    return list;
}

} // namespace

void TESTOFFOBJETCS::OnEnable() {
    // Pairs each toggle with its handler, so that a new switch needs a line here and its toggle in
    // the list of OnDisable. A toggle left unset in the scene is skipped.
    const std::pair<Ref<Toggle>, Switch> bindings[] = {
        {statObj, &TESTOFFOBJETCS::ShowStatics},  {Bonuses, &TESTOFFOBJETCS::ShowBonuses},
        {Enemy, &TESTOFFOBJETCS::ShowEnemies},    {CIvil, &TESTOFFOBJETCS::ShowCivils},
        {outline, &TESTOFFOBJETCS::ShowOutlines}, {outlineStatic, &TESTOFFOBJETCS::ShowStaticOutlines},
        {ground, &TESTOFFOBJETCS::ShowGround},
    };
    for (const auto& [toggle, onChange] : bindings) {
        if (toggle)
            toggle->OnValueChanged.Add(this, onChange);
    }
}

// Undoes the subscriptions of OnEnable; without it, enabling the component again would subscribe
// each handler twice.
void TESTOFFOBJETCS::OnDisable() {
    for (const Ref<Toggle>& toggle : {statObj, Bonuses, Enemy, CIvil, outline, outlineStatic, ground}) {
        if (toggle)
            toggle->OnValueChanged.RemoveAllOf(this);
    }
}

const RefList<StaticObject>& TESTOFFOBJETCS::Statics() {
    return CollectOnce(_statics);
}

void TESTOFFOBJETCS::ShowStatics(bool on) {
    SetActive(Statics(), on);
}

void TESTOFFOBJETCS::ShowBonuses(bool on) {
    SetActive(CollectOnce(_bonuses), on);
}

void TESTOFFOBJETCS::ShowEnemies(bool on) {
    // Relies on off and on alternating: a second off in a row would replace the list by the
    // enemies still active, and those already hidden could not be shown again. An on before the
    // first off finds the list empty and does nothing.
    if (!on)
        _enemies = FindComponents<Car_Enemy>();
    SetActive(_enemies, on);
}

void TESTOFFOBJETCS::ShowCivils(bool on) {
    SetActive(CollectOnce(_civils), on);
}

void TESTOFFOBJETCS::ShowOutlines(bool on) {
    if (!on) {
        _outlined = FindComponents<MeshRenderer>();
        // Keeps only the models outlined at this moment, so that switching on again gives no
        // outline to models that had none.
        std::erase_if(_outlined, [](const Ref<MeshRenderer>& renderer) { return !renderer->Outlined; });
    }
    SetOutlined(_outlined, on);
}

void TESTOFFOBJETCS::ShowStaticOutlines(bool on) {
    for (const Ref<StaticObject>& object : Statics()) {
        if (object)
            SetOutlined(object->sst, on);
    }
}

void TESTOFFOBJETCS::ShowGround(bool on) {
    for (const Ref<StaticObject>& object : Statics()) {
        if (!object)
            continue;
        for (const Ref<Node>& part : object->grn) {
            if (part)
                part->SetActive(on);
        }
    }
}

} // namespace gm
