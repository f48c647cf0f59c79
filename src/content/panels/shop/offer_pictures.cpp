// The offers' pictures, at the paths the offers name: a large and a medium one for the shop's tiles and a small one
// for the map's badge. Each is a few item icons laid out on the tile's picture; the car packs show their own car.

#include <string>

#include "content/kit/ui/kit.h"
#include "content/panels/shop/shop_parts.h"
#include "engine/scene/template.h"
#include "engine/ui/picture.h"
#include "gameplay/shop/offers/offer_visual_parts.h"
#include "gameplay/shop/offers/spec_offer_small.h"

namespace gm::shop_panels {

using namespace ui;

namespace {

// An icon's place on a large picture, which is 260 x 190.
struct Layer {
    const char* Sprite;
    float X, Y, Size, Turn = 0;
};

enum class Own { None, Card, Car };

struct OfferArt {
    const char* Name;
    Own Owns;
    std::initializer_list<Layer> Layers;
};

const OfferArt kArts[] = {
    {"starter",
     Own::None,
     {{"box/silver", -50, -5, 130}, {"resource/ruby", 50, 35, 90, -12}, {"resource/alloy", 62, -40, 80, 10}}},
    {"mega",
     Own::None,
     {{"resource/energycell", 20, -45, 70, -8},
      {"box/golden", -45, 0, 140},
      {"resource/ruby", 62, 30, 90, -10},
      {"resource/ruby", 80, -30, 66, 18}}},
    {"extra",
     Own::None,
     {{"resource/chems", -75, -10, 96, 8},
      {"resource/energycell", 75, -10, 96, -8},
      {"resource/electronics", 0, 18, 110}}},
    {"vip", Own::None, {{"menu/crown", 0, 8, 160, -4}}},
    {"harvester", Own::None, {{"car_offer/harvester", 0, 0, 200}}},
    {"gadgets",
     Own::None,
     {{"gun/9", -62, 38, 92, 8}, {"ram/8", 62, 38, 92, -8}, {"drone/7", -62, -40, 92}, {"bomb/7", 62, -40, 92}}},
    {"keys", Own::None, {{"key/silver", 40, 0, 130, 18}, {"key/golden", -38, 0, 130, -18}}},
    {"cards", Own::Card, {{"reward/card", 38, 6, 130, 14}}},
    {"premium_car", Own::Car, {}},
    {"road_repair", Own::None, {{"mission/checkpoints", 52, -10, 110, 10}, {"menu/wrench", -50, 5, 120, -14}}},
};

// The tiles' pictures carry the pack's name above them; the map's badge shows the picture alone.
constexpr struct {
    const char* Suffix;
    float Scale;
    bool Captioned;
} kSizes[] = {{"large", 1, true}, {"medium", 0.85f, true}, {"small", 0.42f, false}};

void PlaceLayer(Node& picture, const Layer& layer, float scale) {
    Icon(picture, layer.Sprite, layer.Size * scale).At(layer.X * scale, layer.Y * scale).Turned(layer.Turn);
}

// What the pack's own car changes in the picture: the card, or the car with its card in the corner.
void AddOwnCar(Node& root, const Element& picture, Own owns, float scale, bool captioned) {
    if (owns == Own::Card) {
        const Ref<Picture> card = Icon(picture, "card/gator", 150 * scale).At(-30 * scale, 0).Turned(-6).Get<Picture>();
        if (captioned)
            root.Add<OfferCardUpg>().imgCard = card;
        else
            root.Add<Map_UI_SpecOffer_Small_CarPack>().cardIco = card;
    } else if (owns == Own::Car) {
        const Ref<Picture> car = Icon(picture, "car_offer/megalodon", 210 * scale).Get<Picture>();
        if (!captioned) {
            root.Add<Map_UI_SpecOffer_Small_PremiumCarPack>().carIco = car;
            return;
        }
        auto& pack = root.Add<OfferPremiumCarPack>();
        pack.imgCar = car;
        pack.imgCard =
            Icon(picture, "card/megalodon", 74 * scale).At(88 * scale, -26 * scale).Turned(12).Get<Picture>();
    }
}

void BuildPicture(Node& root, const OfferArt& art, float scale, bool captioned) {
    // A tile's picture stands in its well at the foot of the place, with the name in the room above.
    const Element picture =
        (captioned ? Element(root.AddChild("picture")) : Element(root)).Size(260 * scale, 190 * scale);
    if (captioned) {
        const Element place = Element(root).Fill();
        picture.At(anchor::kBottom, 0, kOfferWellHeight / 2 - 95 * scale);
        auto& caption = root.Add<Map_PremiumShop_SpecialOffer_OfferTemplate>();
        // Clear of the tile's info button; a long name shrinks rather than runs under it.
        caption.txtCaptionOfferName =
            Value(place, "", text::Dark(22)).Fit(false, true).Width(190).At(anchor::kTop, 0, 0);
    }
    for (const Layer& layer : art.Layers)
        PlaceLayer(picture, layer, scale);
    AddOwnCar(root, picture, art.Owns, scale, captioned);
    Sparkle(picture, 34 * scale).At(90 * scale, 60 * scale).Moving(Idle::Twinkle);
}

} // namespace

void RegisterOfferPictures() {
    for (const OfferArt& art : kArts)
        for (const auto& size : kSizes) {
            const OfferArt* drawn = &art;
            const float scale = size.Scale;
            const bool captioned = size.Captioned;
            Templates::Register(
                std::string("Offers/") + art.Name + "_" + size.Suffix,
                [drawn, scale, captioned](Node& root) { BuildPicture(root, *drawn, scale, captioned); });
        }
}

} // namespace gm::shop_panels
