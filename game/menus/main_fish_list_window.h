#pragma once
// The fish book: how often each fish kind was caught and its record size, loaded at scene
// start and saved at every catch, with one list line per kind and a detail view of the kind
// tapped. Every view is scene-set and may be absent; the counts and records work without.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/foundation/fish_kinds.h"

namespace gb {
class Image;
class ScrollView;
class Text;
}  // namespace gb

namespace gb::game {

class MainFishListWindow : public gb::Component {
public:
    static constexpr std::size_t FISH_NUM = ToIndex(EN_KIND_FISH::NUM);
    static constexpr gb::Color GET_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr gb::Color NOT_GET_COLOR{1.0f, 1.0f, 1.0f, 0.3f};
    static constexpr gb::Color NOT_GET_PICTURE_COLOR{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr std::string_view UNKNOWN_TEXT = "？？？";
    static constexpr std::string_view UNKNOWN_SIZE = "---.--cm";

    MainFishListWindow();

    void PUB_Init();
    void PUB_Open();
    void BTN_SelectFishInfo(int32_t id);

    // One catch of `id`, `size` cm long; true when it is a new record size.
    bool PUB_FishUpdate(EN_KIND_FISH id, float size);
    int32_t PUB_GetFishNum(EN_KIND_FISH id) const;
    // Forgets the catches of `id` until the next one, without saving (the tutorial fish).
    void PUB_ClearFishNum(EN_KIND_FISH id);

    std::array<int32_t, FISH_NUM> m_ListFishNums{};
    std::array<float, FISH_NUM> m_ListFishSizs{};
    std::array<std::string, FISH_NUM> m_FishNumKeys;
    std::array<std::string, FISH_NUM> m_FishSizKeys;
    std::string m_SerchStr;

    // List lines, one per kind.
    std::vector<gb::Text*> m_ListNames;

    // Detail views.
    gb::Image* m_InfoAni = nullptr;  // the fish's picture, hidden until a fish is chosen
    gb::Image* m_Img = nullptr;      // the picture that takes the black silhouette tint
    gb::Text* m_InfoName = nullptr;
    gb::Text* m_InfoNomber = nullptr;
    gb::Text* m_LblLive = nullptr;
    gb::Text* m_LblMat = nullptr;
    gb::Text* m_LblNum = nullptr;
    gb::Text* m_LblSize = nullptr;
    gb::Text* m_LblMes = nullptr;
    gb::Text* m_Live = nullptr;
    gb::Text* m_Mat = nullptr;
    gb::Text* m_Num = nullptr;
    gb::Text* m_Size = nullptr;
    gb::Text* m_Mes = nullptr;
    gb::ScrollView* m_scrollRect = nullptr;

private:
    static bool ValidKind(EN_KIND_FISH id);
    void LoadKind(std::size_t kind);
    void ShowCaught(EN_KIND_FISH id);
    void ShowNotCaught();
    // The fish's materials, one line each, a repeat of the one before left out.
    std::string MatLines(EN_KIND_FISH id) const;
};

// "No." and the kind's number (from 1) in three digits: kind 6 is "No.007".
std::string FishNumberText(EN_KIND_FISH id);

}  // namespace gb::game
