#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace gm {

class Animator;
class Button;
class Label;
class Picture;

// A common item of the shop: sold for rubies once a period, then shown bought ("is_PURCHASED") until the next draw.
class Map_PremiumShop_Common_Item : public Component {
public:
    using OnBuy = std::function<void(int)>;

    Ref<Animator> StateAnimator;
    Ref<Picture> Ico;
    Ref<Label> Ico_Name; // may be absent
    Ref<Button> But;
    Ref<Label> ButPrice_Text, Quantity_Text;
    int Index = -1; // the drawn item's position in its configured list

    void Init(int index, bool buyed, OnBuy onBuy);
    void SetInfo(std::string ico, int price, int quantity, std::string name);
    void SetName(std::string name);
    void SetBuyed(bool buyed);
    bool IsBuyed() const { return _buyed; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Press();

    bool _buyed = false;
    OnBuy _onBuy;
};

// A premium item: free to take, as often as the player likes.
class Map_PremiumShop_Premium_Item : public Component {
public:
    using OnBuy = std::function<void(int)>;

    Ref<Animator> StateAnimator;
    Ref<Picture> Ico;
    Ref<Label> Ico_Name; // may be absent
    Ref<Button> But;
    Ref<Label> Quantity_Text;
    int Index = -1; // position in its list

    void Init(int index, OnBuy onBuy);
    // An empty icon keeps the one the tile has.
    void SetInfo(std::string ico, int quantity, std::string name);
    void SetName(std::string name);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Press();

    OnBuy _onBuy;
};

// A free video once a period; for a VIP player the same reward is taken by its VIP button, with no video.
class Map_PremiumShop_Video_Item : public Component {
public:
    using OnVideo = std::function<void()>;

    Ref<Button> But, But_VIP;
    Ref<Animator> StateAnimator;

    void Init(OnVideo onVideo);
    void SetState(bool buyed);
    void SetButState();
    void SetBuyed();
    bool IsBuyed() const { return _buyed; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Press();

    bool _buyed = false;
    OnVideo _onVideo;
};

} // namespace gm
