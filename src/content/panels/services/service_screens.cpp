// The two screens of the game services: achievements and leaderboards, drawn from the local store as it is.

#include "content/kit/ui/kit.h"
#include "content/panels/services/service_panels.h"
#include "engine/scene/template.h"
#include "gameplay/game/common_anim.h"
#include "platform/achievements.h"
#include "platform/cards.h"

namespace gm {
namespace {

using namespace ui;

constexpr Vec2 kWindowSize{720, 560};
constexpr Vec2 kListSize{680, 400};

void AddAchievement(Node& list, const Achievements::Entry& entry) {
    const bool hasSteps = entry.What.Steps > 0;
    const std::string value = entry.Unlocked ? "" : hasSteps ? fmt::format("{}/{}", entry.Steps, entry.What.Steps) : "";
    const ItemElement row =
        InfoRow(list, entry.Unlocked ? "glyph/trophy" : "glyph/trophy-outline", entry.What.Title, value, 58);
    row.Icon.Tinted(entry.Unlocked ? Color::Hex(0xFFC23A) : Color::Hex(0x9A8FB8));
    if (entry.Unlocked)
        Icon(row, "glyph/check-circle", 32, text::Dark(0, ColorsOf(Role::Go).Bottom)).At(anchor::kRight, -18, 0);
}

// The window and its list; the card closes it.
Element ListWindow(Node& root, const char* title) {
    const DialogElement dialog = Dialog(root, title, {.Size = kWindowSize});
    dialog.Animator->SetDefault(anim::kIsOn, true);
    root.Add<ClosingCard>().Close = dialog.Close;
    return ScrollColumn(dialog.Body, kListSize, 6).Content;
}

void BuildAchievements(Node& root) {
    const Element list = ListWindow(root, "ACHIEVEMENTS");
    for (const Achievements::Entry& entry : Achievements::Entries())
        AddAchievement(list, entry);
}

void BuildLeaderboards(Node& root) {
    const Element list = ListWindow(root, "LEADERBOARDS");
    // A board the player has not yet scored on reads 0, as the total it would post.
    for (const Achievements::Score& score : Achievements::Scores())
        InfoRow(list, "glyph/trophy-variant", score.What.Title, std::to_string(score.Best), 64)
            .Icon.Tinted(Color::Hex(0xFFC23A));
}

} // namespace

void RegisterServiceScreens() {
    Templates::Register(cards::kAchievements, BuildAchievements);
    Templates::Register(cards::kLeaderboards, BuildLeaderboards);
}

} // namespace gm
