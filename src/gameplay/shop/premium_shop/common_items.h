#pragma once

namespace gm {

// The common items on sale for rubies until the next draw: four resources and four cards.
class CommonItems {
public:
    static constexpr int kOnSale = 4;

    // Draws anew when the period is over, or when the save holds items that the configuration no longer has.
    static void CheckCommonItems();
    // Each buys the saved item with that configuration index once a period; false, changing nothing, when it is not
    // on sale, is bought already or the rubies are short.
    static bool BuyResource(int id);
    static bool BuyCard(int id);
    static bool HasRubiesFor(int price);
};

} // namespace gm
