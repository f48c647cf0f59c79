#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/text/localization.h"

namespace gm {

class Label;

// Components that fill lists of labels. A single label can follow its key by itself: see Label::SetKey.

struct LocalizationPair {
    std::string StringKey;
    Ref<Label> UITextReference;
};

// Fills its labels when it starts, and again on request. A label whose key is missing keeps its text.
class LocalizationObjectReferences : public Component {
public:
    std::vector<LocalizationPair> Pairs;
    bool Reinit_OnEnable = false;

    void RefreshLanguageLables();
    void SetLanguageToLabels(const Localization::Database& languageDatabase);

private:
    void OnStart() override;
    void OnEnable() override;
};

// Fills its labels once, when it starts.
class Localization_TextLabel : public Component {
public:
    struct TextAndKey {
        std::string key;
        Ref<Label> textLabel;
    };

    std::vector<TextAndKey> texts;

private:
    void OnStart() override;
};

} // namespace gm
