/*
 * Loads the panel's settings from their template at the first request and keeps them in
 * g_instance, so later requests get the same object. A missing template or asset component yields
 * the defaults.
 */
#include "gameplay/debug/debug_settings.h"

#include "engine/core/global.h"
#include "engine/scene/template.h"

#include <optional>

namespace gm::Zephran::DebugModule {
namespace {

Global<std::optional<DebugSettings>> g_instance;

DebugSettings LoadSettings() {
    const Template resource = Templates::Load(DebugSettings::kResource);
    if (!resource)
        return {};
    // Switched off while being built, since the node serves only to be read.
    Node& node = resource.InstantiateWith([](Node& built) { built.SetActive(false); });
    const Ref<DebugSettingsAsset> asset = node.Get<DebugSettingsAsset>();
    DebugSettings settings = asset ? asset->Settings : DebugSettings{};
    node.DestroyNow();
    return settings;
}

} // namespace

const DebugSettings& DebugSettings::Instance() {
    if (!g_instance->has_value())
        g_instance = LoadSettings();
    return **g_instance;
}

} // namespace gm::Zephran::DebugModule
