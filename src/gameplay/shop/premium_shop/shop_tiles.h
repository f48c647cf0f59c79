#pragma once

#include <functional>
#include <string>

#include "gameplay/shop/button_tile.h"

namespace gm {

class Animator;
class Label;
class Picture;

// What the common and the premium tiles share: a picture, perhaps a name, an amount, and a press that hands back the
// tile's index.
class Map_PremiumShop_ItemTile : public ButtonTile {
public:
    using OnBuy = std::function<void(int)>;

    Ref<Animator> StateAnimator;
    Ref<Picture> Ico;
    Ref<Label> Ico_Name; // may be absent
    Ref<Button> But;
    Ref<Label> Quantity_Text;
    int Index = -1;

    void SetName(std::string name);

protected:
    void Bind(int index, OnBuy onBuy);
    void SetPicture(std::string ico, int quantity, std::string name);
    virtual bool CanPress() const { return true; }

private:
    void BindButtons() override;
    void Press();

    OnBuy _onBuy;
};

// A common item of the shop: sold for rubies once a period, then shown bought ("is_PURCHASED") until the next draw.
// Its index is the drawn item's position in its configured list.
class Map_PremiumShop_Common_Item : public Map_PremiumShop_ItemTile {
public:
    Ref<Label> ButPrice_Text;

    void Init(int index, bool buyed, OnBuy onBuy);
    void SetInfo(std::string ico, int price, int quantity, std::string name);
    void SetBuyed(bool buyed);
    bool IsBuyed() const { return _buyed; }

private:
    bool CanPress() const override { return !_buyed; }

    bool _buyed = false;
};

// A premium item: free to take, as often as the player likes. Its index is its position in its list.
class Map_PremiumShop_Premium_Item : public Map_PremiumShop_ItemTile {
public:
    void Init(int index, OnBuy onBuy) { Bind(index, std::move(onBuy)); }
    // An empty icon keeps the one the tile has.
    void SetInfo(std::string ico, int quantity, std::string name) {
        SetPicture(std::move(ico), quantity, std::move(name));
    }
};

// A free video once a period; for a VIP player the same reward is taken by its VIP button, with no video.
class Map_PremiumShop_Video_Item : public ButtonTile {
public:
    using OnVideo = std::function<void()>;

    Ref<Node> Container_But; // holds the two buttons, and goes with the tile
    Ref<Button> But, But_VIP;
    Ref<Animator> StateAnimator;

    void Init(OnVideo onVideo);
    void SetState(bool buyed);
    void SetButState();
    void SetBuyed();
    bool IsBuyed() const { return _buyed; }

private:
    void BindButtons() override;
    void Press();

    bool _buyed = false;
    OnVideo _onVideo;
};

} // namespace gm
