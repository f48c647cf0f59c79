/*
 * Fills labels with text by key. LocalizationObjectReferences looks its keys up in the loaded
 * database and can be refreshed again later, while Localization_TextLabel sets its texts once, at
 * the start.
 */
#include "gameplay/game/localized_labels.h"

#include "engine/ui/label.h"
#include "gameplay/game/localization_manager.h"

namespace gm {

void LocalizationObjectReferences::RefreshLanguageLables() {
    SetLanguageToLabels(LocalizationManager::instance().currentlyLanguageDatabase());
}

void LocalizationObjectReferences::SetLanguageToLabels(const Localization::Database& languageDatabase) {
    // Missing labels are counted and reported in one warning, and the rest are still filled. A key
    // the database lacks leaves its label's text as it was.
    int nullTextCount = 0;
    for (const auto& [key, label] : Pairs) {
        if (!label)
            ++nullTextCount;
        else if (const auto found = languageDatabase.find(key); found != languageDatabase.end())
            label->SetText(found->second);
    }
    if (nullTextCount > 0)
        Log::Warning("Localization object has {} null references text. Please check it", nullTextCount);
}

void LocalizationObjectReferences::OnStart() {
    RefreshLanguageLables();
}

void LocalizationObjectReferences::OnEnable() {
    if (Reinit_OnEnable)
        RefreshLanguageLables();
}

void Localization_TextLabel::OnStart() {
    for (const auto& [key, label] : texts)
        label->SetText(Localize(key));
}

} // namespace gm
