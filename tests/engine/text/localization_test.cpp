/*
 * Checks how keys become texts: in the loaded language, in English for an unknown one, and as the
 * key itself when no table has it. A last test lays a broken set of tables over the assets and
 * looks for its flaws.
 */
#include "support/engine_test.h"

#include "engine/core/assets.h"
#include "engine/text/localization.h"

namespace gm {
namespace {

using testing::HasSubstr;
using Texts = EngineTest;

TEST_F(Texts, FollowTheLoadedLanguage) {
    std::vector<std::string> seenByListener;
    Localization::LanguageChanged().Add([&] { seenByListener.push_back(Localize("MAP")); });
    EXPECT_EQ(Localize("LANGUAGE_NAME"), "ENGLISH");

    // Four loads but three calls of the listener: loading German again changes nothing. The
    // listener looks up its text within the call, so the new table must be in place before it is
    // told.
    for (const char* code : {"de-DE", "de-DE", "es-ES", "xx-XX"})
        Localization::LoadLanguage(code);
    EXPECT_THAT(seenByListener, testing::ElementsAre("KARTE", "MAPA", "MAP"));
}

TEST_F(Texts, AnUnknownKeyShowsItselfAndIsReportedOnce) {
    // An empty key is no mistake: it gives an empty text and adds nothing to the failures taken
    // below.
    EXPECT_EQ(Localize(""), "");
    EXPECT_EQ(Localize("OTTER"), "OTTER");
    EXPECT_EQ(Localize("OTTER"), "OTTER");
    EXPECT_THAT(TakeFailures(), testing::ElementsAre(HasSubstr("OTTER")));
}

TEST_F(Texts, FlawsInTheTablesAreFound) {
    Assets::Overlay(FixturePath("broken_text"));
    EXPECT_THAT(Localization::FindFlawsInTables(),
                testing::IsSupersetOf({HasSubstr("\"OTTER\" has no \"es\" text"),
                                       HasSubstr("\"FEED * OTTERS\" has another number of * in its \"de\" text"),
                                       HasSubstr("\"MAP\" is translated differently in text/common.json"),
                                       HasSubstr("\"SEAL\" has a text for the unknown language \"fr\"")}));
}

} // namespace
} // namespace gm
