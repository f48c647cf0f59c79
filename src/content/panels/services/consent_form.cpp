/*
 * Builds the consent dialog on a given node and returns its form component, which holds the
 * animator, the answer buttons, the policy link and its address.
 */
#include "content/kit/ui/kit.h"
#include "content/panels/services/service_panels.h"
#include "gameplay/services/map_ui_concent_form.h"
#include "platform/service_settings.h"

namespace gm {

using namespace ui;

Ref<Map_UI_ConcentForm> BuildConsentForm(Node& root) {
    const DialogElement dialog = Dialog(root, "YOUR DATA", {.Size = {640, 470}, .Closable = false});
    Icon(dialog, "glyph/cookie", 96, text::White(0)).Astride(anchor::kTopLeft, 34, 8).Turned(-8);

    auto& form = root.Add<Map_UI_ConcentForm>();
    form.ShowAnimator = dialog.Animator;
    dialog.AddMessage("May we and our partners use your data to show you ads that suit you? You can change this "
                      "in the settings at any time.");
    form.Text4 = Paragraph(dialog.Body, Map_UI_ConcentForm::kLearnMoreKey, 540, text::Dark(17));
    form.Link_But = TextButton(dialog.Body, "PRIVACY POLICY", Role::Navigate, {260, 50});
    form.No_But = dialog.AddButton("NO", Role::Close);
    form.Yes_But = dialog.AddButton("YES", Role::Go);
    // The lambda is called on the spot, so the address is looked up once, while the form is built.
    // With no "privacy" page in the settings it is an empty string, and the end iterator is never
    // dereferenced.
    form.URL = [] {
        const auto& pages = ServiceSettings::Current().Pages;
        const auto privacy = pages.find("privacy");
        return privacy == pages.end() ? std::string() : privacy->second;
    }();
    return form;
}

} // namespace gm
