/*
 * Turns one private table, with a row per material, into two public arrays that are built at
 * compile time and indexed by EN_MAT. Each row names an icon, a fish and a price; the fish is
 * swapped for its tint from ArrayIconColor, so a colour is written once per fish and not once per
 * material. The static_asserts at the end tie the sizes to the enumerations and compare each row's
 * fish with FishPara::FishGetMat, so most slips in the tables stop the build. Declaration order
 * matters, because each initialiser uses the arrays above it.
 */
#pragma once
// What a material looks like and what it sells for: its icon, the tint of the fish
// it comes from and its price per unit.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/math.h"
#include "game/foundation/enum_names.h"
#include "game/foundation/fish_kinds.h"
#include "game/foundation/fish_para.h"
#include "game/foundation/materials.h"

namespace gb::game {

struct FishMatPara {
    // Index into the material sprite list of the scene.
    enum class EN_MAT_IDXICON : int32_t {
        // The value is the number in the name less one and is used as a position in the sprite
        // list, so the sprites have to be kept in this same order.
        N01_MATICON_UROKO = 0,
        N02_MATICON_FANG = 1,
        N03_MATICON_SNAIL = 2,
        N04_MATICON_SHELL = 3,
        N05_MATICON_FIN = 4,
        N06_MATICON_TACTILE = 5,
        N07_MATICON_OCT_TENTACLE = 6,
        N08_MATICON_SKU_TENTACLE = 7,
        N09_MATICON_SPSHELL = 8,
        N10_MATICON_HPSHELL = 9,
        N11_MATICON_SKIN = 10,
        N12_MATICON_HEART = 11,
        N13_MATICON_STOMACH = 12,
        N14_MATICON_BONE = 13,
        N15_MATICON_SCALE = 14,
        N16_MATICON_TROFI = 15,
        // The number of icons, not of materials: many materials share an icon and differ in tint,
        // as the UROKO rows do.
        NUM = 16,
    };

    // What a caller reads for one material. FishParaList fills it by position, so the order of the
    // fields has to match the braces there.
    struct ST_FISHMATPARA {
        int32_t IconIdx;
        // A copy of the tint of the fish. It does not identify the fish, since some share a
        // colour: N009_BAMITT and N018_HOTADEVIL are both 0.5, 0, 0.5.
        gb::Color IconColor;
        int32_t Sell;  // gold per unit
    };

    // One tint per fish kind; a material takes the tint of its fish.
    static constexpr auto ArrayIconColor = std::to_array<gb::Color>({
        {0.1f, 0.3f, 0.3f, 1.0f},  // N001_FUNANGO
        {0.0f, 0.3f, 0.1f, 1.0f},  // N002_NAMAZGAS
        {0.4f, 0.3f, 0.0f, 1.0f},  // N003_YAMITT
        {0.3f, 0.0f, 0.4f, 1.0f},  // N004_HITODEMEL
        {0.5f, 0.2f, 0.0f, 1.0f},  // N005_UMAAJI
        {0.0f, 0.7f, 1.0f, 1.0f},  // N006_SIBIRECULAGE
        {0.0f, 0.1f, 0.2f, 1.0f},  // N007_MAGUROIDER
        {0.0f, 0.2f, 1.0f, 1.0f},  // N008_HARISENGON
        {0.5f, 0.0f, 0.5f, 1.0f},  // N009_BAMITT
        {1.0f, 0.0f, 0.0f, 1.0f},  // N010_SANMAILON
        {0.5f, 0.0f, 0.0f, 1.0f},  // N011_TAKOWARUPURU
        {0.3f, 0.1f, 0.3f, 1.0f},  // N012_IKAGINUS
        {0.0f, 0.0f, 1.0f, 1.0f},  // N013_KOKUJIRAS
        {0.1f, 0.1f, 0.0f, 1.0f},  // N014_PIONI
        {0.0f, 0.0f, 0.0f, 1.0f},  // N015_PANDEMES
        {1.0f, 0.5f, 0.0f, 1.0f},  // N016_ONIEL
        {0.5f, 0.5f, 0.5f, 1.0f},  // N017_HOTATEMIL
        {0.5f, 0.0f, 0.5f, 1.0f},  // N018_HOTADEVIL
        {0.0f, 0.5f, 0.0f, 1.0f},  // N019_MENDAKOKE
        {0.7f, 0.3f, 0.0f, 1.0f},  // N020_TATUNORAGON
        {0.0f, 0.9f, 1.0f, 1.0f},  // N021_SAKANAIM
        {0.1f, 0.0f, 0.3f, 1.0f},  // N022_ANKOON
        {1.0f, 0.0f, 0.5f, 1.0f},  // N023_NEPIAM
        {1.0f, 0.2f, 0.0f, 1.0f},  // N024_MINOKASAGO
        {0.0f, 0.0f, 0.0f, 1.0f},  // N025_KADOU
        {0.0f, 0.3f, 0.0f, 1.0f},  // N026_DOROHEDORO
        {1.0f, 1.0f, 1.0f, 1.0f},  // N027_OUGONGAERU
        {0.1f, 0.3f, 0.3f, 1.0f},  // N028_HTOGATA
        {0.2f, 1.0f, 1.0f, 1.0f},  // N029_GIGADEMERU
        {0.0f, 0.2f, 0.3f, 1.0f},  // N030_ALOWARAI
        {1.0f, 0.5f, 0.0f, 1.0f},  // N031_KASAGOON
    });

private:
    // The material table: icon, the fish whose tint the material takes, sell price.
    struct MatRow {
        EN_MAT_IDXICON icon;
        // Chooses the tint, and is also what the last check compares with the fish that gives this
        // material.
        EN_KIND_FISH fish;
        // Set row by row and not derived from the letter that ends the material's name:
        // MAT_N014_1_D sells for 10, MAT_N011_1_C for 9.
        int32_t sell;
    };
    // A row's position is its EN_MAT number, and the trailing comment names the material it must
    // line up with. The checks below see the row count and the fish but not the order of rows
    // within one fish: swapping MAT_N005_1_D and MAT_N005_2_C would still build and would exchange
    // their icons and prices of 7 and 10. The golden frog's trophy, MAT_N027_1_IMPOTANT, is the
    // one row with price 0.
    static constexpr auto MAT_TABLE = std::to_array<MatRow>({
        {EN_MAT_IDXICON::N01_MATICON_UROKO, EN_KIND_FISH::N001_FUNANGO, 6},              // MAT_N001_1_D
        {EN_MAT_IDXICON::N06_MATICON_TACTILE, EN_KIND_FISH::N001_FUNANGO, 6},            // MAT_N001_2_D
        {EN_MAT_IDXICON::N01_MATICON_UROKO, EN_KIND_FISH::N002_NAMAZGAS, 8},             // MAT_N002_1_D
        {EN_MAT_IDXICON::N05_MATICON_FIN, EN_KIND_FISH::N002_NAMAZGAS, 8},               // MAT_N002_2_D
        {EN_MAT_IDXICON::N03_MATICON_SNAIL, EN_KIND_FISH::N003_YAMITT, 6},               // MAT_N003_1_D
        {EN_MAT_IDXICON::N11_MATICON_SKIN, EN_KIND_FISH::N004_HITODEMEL, 6},             // MAT_N004_1_D
        {EN_MAT_IDXICON::N01_MATICON_UROKO, EN_KIND_FISH::N005_UMAAJI, 7},               // MAT_N005_1_D
        {EN_MAT_IDXICON::N05_MATICON_FIN, EN_KIND_FISH::N005_UMAAJI, 10},                // MAT_N005_2_C
        {EN_MAT_IDXICON::N11_MATICON_SKIN, EN_KIND_FISH::N006_SIBIRECULAGE, 6},          // MAT_N006_1_D
        {EN_MAT_IDXICON::N06_MATICON_TACTILE, EN_KIND_FISH::N006_SIBIRECULAGE, 8},       // MAT_N006_2_C
        {EN_MAT_IDXICON::N01_MATICON_UROKO, EN_KIND_FISH::N007_MAGUROIDER, 17},          // MAT_N007_1_C
        {EN_MAT_IDXICON::N05_MATICON_FIN, EN_KIND_FISH::N007_MAGUROIDER, 17},            // MAT_N007_2_C
        {EN_MAT_IDXICON::N12_MATICON_HEART, EN_KIND_FISH::N007_MAGUROIDER, 24},          // MAT_N007_3_B
        {EN_MAT_IDXICON::N11_MATICON_SKIN, EN_KIND_FISH::N008_HARISENGON, 7},            // MAT_N008_1_D
        {EN_MAT_IDXICON::N09_MATICON_SPSHELL, EN_KIND_FISH::N008_HARISENGON, 10},        // MAT_N008_2_C
        {EN_MAT_IDXICON::N03_MATICON_SNAIL, EN_KIND_FISH::N009_BAMITT, 6},               // MAT_N009_1_D
        {EN_MAT_IDXICON::N01_MATICON_UROKO, EN_KIND_FISH::N010_SANMAILON, 10},           // MAT_N010_1_C
        {EN_MAT_IDXICON::N12_MATICON_HEART, EN_KIND_FISH::N010_SANMAILON, 16},           // MAT_N010_2_B
        {EN_MAT_IDXICON::N07_MATICON_OCT_TENTACLE, EN_KIND_FISH::N011_TAKOWARUPURU, 9},  // MAT_N011_1_C
        {EN_MAT_IDXICON::N12_MATICON_HEART, EN_KIND_FISH::N011_TAKOWARUPURU, 13},        // MAT_N011_2_B
        {EN_MAT_IDXICON::N08_MATICON_SKU_TENTACLE, EN_KIND_FISH::N012_IKAGINUS, 9},      // MAT_N012_1_C
        {EN_MAT_IDXICON::N12_MATICON_HEART, EN_KIND_FISH::N012_IKAGINUS, 13},            // MAT_N012_2_B
        {EN_MAT_IDXICON::N01_MATICON_UROKO, EN_KIND_FISH::N013_KOKUJIRAS, 8},            // MAT_N013_1_D
        {EN_MAT_IDXICON::N13_MATICON_STOMACH, EN_KIND_FISH::N013_KOKUJIRAS, 12},         // MAT_N013_2_C
        {EN_MAT_IDXICON::N01_MATICON_UROKO, EN_KIND_FISH::N014_PIONI, 10},               // MAT_N014_1_D
        {EN_MAT_IDXICON::N02_MATICON_FANG, EN_KIND_FISH::N014_PIONI, 18},                // MAT_N014_2_C
        {EN_MAT_IDXICON::N05_MATICON_FIN, EN_KIND_FISH::N015_PANDEMES, 10},              // MAT_N015_1_D
        {EN_MAT_IDXICON::N11_MATICON_SKIN, EN_KIND_FISH::N016_ONIEL, 11},                // MAT_N016_1_D
        {EN_MAT_IDXICON::N04_MATICON_SHELL, EN_KIND_FISH::N017_HOTATEMIL, 6},            // MAT_N017_1_D
        {EN_MAT_IDXICON::N04_MATICON_SHELL, EN_KIND_FISH::N018_HOTADEVIL, 6},            // MAT_N018_1_D
        {EN_MAT_IDXICON::N11_MATICON_SKIN, EN_KIND_FISH::N019_MENDAKOKE, 9},             // MAT_N019_1_D
        {EN_MAT_IDXICON::N15_MATICON_SCALE, EN_KIND_FISH::N020_TATUNORAGON, 20},         // MAT_N020_1_B
        {EN_MAT_IDXICON::N14_MATICON_BONE, EN_KIND_FISH::N021_SAKANAIM, 11},             // MAT_N021_1_D
        {EN_MAT_IDXICON::N12_MATICON_HEART, EN_KIND_FISH::N021_SAKANAIM, 18},            // MAT_N021_2_C
        {EN_MAT_IDXICON::N11_MATICON_SKIN, EN_KIND_FISH::N022_ANKOON, 8},                // MAT_N022_1_D
        {EN_MAT_IDXICON::N13_MATICON_STOMACH, EN_KIND_FISH::N022_ANKOON, 11},            // MAT_N022_2_C
        {EN_MAT_IDXICON::N12_MATICON_HEART, EN_KIND_FISH::N023_NEPIAM, 9},               // MAT_N023_1_D
        {EN_MAT_IDXICON::N01_MATICON_UROKO, EN_KIND_FISH::N024_MINOKASAGO, 7},           // MAT_N024_1_D
        {EN_MAT_IDXICON::N01_MATICON_UROKO, EN_KIND_FISH::N025_KADOU, 11},               // MAT_N025_1_C
        {EN_MAT_IDXICON::N11_MATICON_SKIN, EN_KIND_FISH::N026_DOROHEDORO, 18},           // MAT_N026_1_B
        {EN_MAT_IDXICON::N13_MATICON_STOMACH, EN_KIND_FISH::N026_DOROHEDORO, 20},        // MAT_N026_2_B
        {EN_MAT_IDXICON::N16_MATICON_TROFI, EN_KIND_FISH::N027_OUGONGAERU, 0},  // MAT_N027_1_IMPOTANT
        {EN_MAT_IDXICON::N11_MATICON_SKIN, EN_KIND_FISH::N028_HTOGATA, 8},      // MAT_N028_1_D
        {EN_MAT_IDXICON::N01_MATICON_UROKO, EN_KIND_FISH::N029_GIGADEMERU, 9},  // MAT_N029_1_D
        {EN_MAT_IDXICON::N01_MATICON_UROKO, EN_KIND_FISH::N030_ALOWARAI, 19},   // MAT_N030_1_B
        {EN_MAT_IDXICON::N14_MATICON_BONE, EN_KIND_FISH::N031_KASAGOON, 8},     // MAT_N031_1_D
        {EN_MAT_IDXICON::N01_MATICON_UROKO, EN_KIND_FISH::N031_KASAGOON, 11},   // MAT_N031_2_C
    });

public:
    // Only the icon numbers, indexed by material. They come from the same rows as FishParaList, so
    // they equal its IconIdx at each position.
    static constexpr auto ArrayIconIdx = [] {
        std::array<int32_t, MAT_TABLE.size()> icons{};
        for (std::size_t i = 0; i < MAT_TABLE.size(); ++i)
            icons[i] = static_cast<int32_t>(MAT_TABLE[i].icon);
        return icons;
    }();

    // The full record of each material. Row 12, MAT_N007_3_B, becomes icon 11 (the heart), the
    // tint of N007_MAGUROIDER (0, 0.1, 0.2) and a price of 24.
    static constexpr auto FishParaList = [] {
        std::array<ST_FISHMATPARA, MAT_TABLE.size()> list{};
        for (std::size_t i = 0; i < MAT_TABLE.size(); ++i) {
            const MatRow& row = MAT_TABLE[i];
            // Runs during compilation, where an index outside ArrayIconColor is an error, so a row
            // with a fish that has no tint cannot build.
            list[i] = {static_cast<int32_t>(row.icon), ArrayIconColor[ToIndex(row.fish)], row.sell};
        }
        return list;
    }();

    // A new fish kind needs its tint in the same change. Only the count is compared, so the order
    // of the colours rests on their trailing comments.
    static_assert(ArrayIconColor.size() == ToIndex(EN_KIND_FISH::NUM));
    // A material added to EN_MAT without a row here, or a row without a material, stops the build.
    static_assert(MAT_TABLE.size() == ToIndex(EN_MAT::NUM));

    // Each fish gives only materials of its own.
    static_assert([] {
        // The row number of FishGetMat is taken as the fish kind, which is why it can be compared
        // with the fish in the material table.
        for (std::size_t kind = 0; kind < FishPara::FishGetMat.size(); ++kind) {
            for (EN_MAT mat : FishPara::FishGetMat[kind]) {
                // If the row of N001_FUNANGO listed MAT_N002_1_D, the table would answer
                // N002_NAMAZGAS and the build would fail. The entry is used as an index without a
                // test, so each one has to be a real material and not a -1 placeholder.
                if (ToIndex(MAT_TABLE[ToIndex(mat)].fish) != kind) return false;
            }
        }
        // Reached when each listed material belongs to its fish. A material that no fish lists is
        // not noticed.
        return true;
    }());
};

}  // namespace gb::game
