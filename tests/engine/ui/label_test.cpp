/*
 * Checks how a label turns a string into characters, lines and a size, and how it keeps up with
 * the language. Rich text is tried on its own; the rest works on labels made through the interface
 * kit and asks them for widths, line counts and scales right after a change.
 */
#include "engine/text/localization.h"
#include "engine/ui/inspection.h"
#include "support/interface_test.h"

namespace gm {
namespace {

using LabelTest = InterfaceTest;

TEST(RichText, NestedTagsApplyAndAnythingElseIsText) {
    // Four characters remain: the tags vanish, and the stray byte 0xFF, which is not valid UTF-8,
    // becomes a question mark. A size of 0 means that no tag gave one.
    const auto characters = ParseRichText("ß<color=#FF0000><b><size=50>€</size></b>a</color>\xFF");
    ASSERT_EQ(characters.size(), 4u);
    EXPECT_EQ(characters[0].code, U'ß');
    EXPECT_TRUE(characters[1].code == U'€' && characters[1].bold && characters[1].size == 50);
    EXPECT_TRUE(characters[2].color == Color::Hex(0xFF0000) && !characters[2].bold && characters[2].size == 0);
    EXPECT_TRUE(characters[3].code == U'?' && !characters[3].color);
    EXPECT_EQ(StripRichText("1 < 2 <b>x</b> <size=big> <"), "1 < 2 x <size=big> <");
}

TEST_F(LabelTest, LinesBreakAtSpacesHyphensAndLineBreaks) {
    const ui::Element element = ui::Paragraph(screen, "", 0);
    Label& label = element.Get<Label>();
    // Forbids shrinking, so that a text too wide has to break instead.
    label.MinScale = 1;
    label.SetText("MMM MMM");
    // Exactly as wide as "MMM MMM". Trailing spaces therefore must not cause a second line, a
    // ninth character must, and the empty line between two breaks counts.
    element.Width(label.PreferredWidth());
    const std::pair<const char*, int> cases[] = {{"MMM MMM", 1},   {"MMM MMM   ", 1}, {"MMM MMM M", 2},
                                                 {"MMMM-MMMM", 2}, {"M\n\nM", 3},     {"", 0}};
    for (const auto& [text, lines] : cases) {
        label.SetText(text);
        EXPECT_EQ(label.LineCount(), lines) << text;
        EXPECT_FALSE(label.Overflows()) << text;
    }
}

TEST_F(LabelTest, PairsAreKerned) {
    Label& label = ui::Value(screen, "AAVV").Get<Label>();
    const float onePair = label.PreferredWidth();
    // The same four letters, so only kerning can change the width: "AAVV" has one pair of A and V
    // side by side, "AVAV" has three.
    label.SetText("AVAV");
    EXPECT_LT(label.PreferredWidth(), onePair - 1);
}

TEST_F(LabelTest, ALongTextShrinksAndIsReportedOnceThatIsNotEnough) {
    Label& label = ui::Value(screen, "WEITERSPIELEN").Width(130).Get<Label>();
    EXPECT_LT(label.ShrunkScale(), 1);
    EXPECT_THAT(FindTextProblems(), testing::IsEmpty());
    label.SetText("WEITERSPIELEN UND GEWINNEN");
    EXPECT_THAT(FindTextProblems(), testing::ElementsAre(testing::HasSubstr("overflows")));
}

TEST_F(LabelTest, AKeyFollowsTheLanguageAlsoWhileHiddenUntilATextReplacesIt) {
    const ui::Element hidden = ui::Text(screen, "ALIEN HUNT").Hidden();
    Label& shown = ui::Text(screen, "ALIEN HUNT").Get<Label>();
    Label& replaced = ui::Text(screen, "ALIEN HUNT").Get<Label>();
    // Setting a text lets go of the key, so the language loaded next must leave "12" alone.
    replaced.SetText("12");
    Localization::LoadLanguage("de-DE");
    hidden.node().SetActive(true);
    EXPECT_EQ(shown.Text(), "ALIENJAGD");
    EXPECT_EQ(hidden.Get<Label>().Text(), "ALIENJAGD");
    EXPECT_EQ(replaced.Text(), "12");
}

} // namespace
} // namespace gm
