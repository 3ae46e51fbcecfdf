#pragma once
// The shop's scrolling grids of skins and of equipment: records read from a JSON list file,
// shown on the recycling list a row of cells at a time, one of them highlighted as chosen; a
// new choice is announced up the hierarchy. Records whose id is not a decimal integer are left
// out (and said so), as nothing could refer to them. A new choice sounds a short pluck on the
// list's own player (when audio is on); disabling the list stops that sound and lets its clip go.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/recycling_list.h"
#include "rewards/shop_entities.h"
#include "rewards/shop_entity_view_holder.h"
#include "rewards/shop_item_choice.h"
#include "services/clip_requests.h"

class ShopItemListBase : public engine::Component, public ShopItemChoice {
public:
    static constexpr int kColumns = 3;
    static constexpr std::string_view kChoiceSound = "Audio/click_point";
    static constexpr float kChoiceVolume = 0.5f;

    int selectedIndex = 0;
    // Told of the choice once loaded and of every new one, after the announcement (the shop
    // shows the chosen name).
    std::function<void(int)> onChosen;
    std::string jsonTextAsset;  // the list file's resource path
    engine::Ref<engine::AudioSource> audioSource;
    // The player sounding the last choice, if any.
    engine::Ref<engine::AudioSource> currentClip;

    // Chooses item `index`: the highlight moves to it and the choice is announced; choosing
    // the chosen item again does nothing.
    void ClickSelectItemAt(int index) override;
    void SetIndexClicked(int index);
    virtual int count() const = 0;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void Rebuild();
    // Reads the list file into the records; false when it is missing or not a list.
    virtual bool Load(const std::string& text) = 0;
    virtual void Bind(ShopEntityViewHolder& cell, int index) = 0;
    virtual void Announce(ShopChoiceReceiver& receiver, int index) = 0;
    static bool IsDecimal(const std::string& id);

private:
    void FillRow(engine::GameObject& row, int rowIndex);
    void SoundChoice();

    ClipRequests clips_;
    std::shared_ptr<engine::AudioClip> choiceClip_;
};

class ShopSkinListView : public ShopItemListBase {
public:
    std::vector<ShopSkinEntity> Data;
    void InitData(std::vector<ShopSkinEntity> data);
    int count() const override { return static_cast<int>(Data.size()); }

protected:
    bool Load(const std::string& text) override;
    void Bind(ShopEntityViewHolder& cell, int index) override;
    void Announce(ShopChoiceReceiver& receiver, int index) override { receiver.ChangeModelMaterial(index); }
};

class ShopEquipListView : public ShopItemListBase {
public:
    std::vector<ShopEquipEntity> Data;
    void InitData(std::vector<ShopEquipEntity> data);
    int count() const override { return static_cast<int>(Data.size()); }

protected:
    bool Load(const std::string& text) override;
    void Bind(ShopEntityViewHolder& cell, int index) override;
    void Announce(ShopChoiceReceiver& receiver, int index) override { receiver.ChangeModelEquip(Data[index]); }
};
