// Every picture that the configuration names is a sprite.

#include "engine/core/assets.h"
#include "engine/ui/sprite.h"
#include "lab/validate/rule.h"

#include <regex>

namespace gm::lab {
namespace {

void CheckConfiguredSprites(Session&) {
    // Sprite names are the only values of the form "family/name" that start in lower case: template paths do not.
    const std::regex spriteName(R"re("([a-z_]+/\w+)")re");
    for (const std::string& file : Assets::List("config")) {
        const std::string text = Assets::ReadText(file);
        for (std::sregex_iterator match(text.begin(), text.end(), spriteName), end; match != end; ++match)
            Require(Sprites::Exists(match->str(1)), "{}: no sprite is called {}", file, match->str(1));
    }
}

const Registered<Rule> kSprites("config/sprites", {CheckConfiguredSprites});

} // namespace
} // namespace gm::lab
