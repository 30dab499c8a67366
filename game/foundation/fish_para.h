#pragma once
// What can be caught: each fish kind's size class, the size range of each class,
// the materials a fish can give and the numbers of its reel gauge.
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/foundation/common.h"
#include "game/foundation/enum_names.h"
#include "game/foundation/fish_kinds.h"
#include "game/foundation/materials.h"

namespace gb::game {

struct FishPara {
    static constexpr int SIZE_S = 0;
    static constexpr int SIZE_M = 1;
    static constexpr int SIZE_L = 2;
    static constexpr std::size_t SIZE_NUM = 3;

    // HEART: hearts to empty (a whole number); GAGE_WIDTH: width of the hit area as a
    // fraction of the gauge frame; BAR_SPEED: seconds for one sweep of the bar;
    // GAGE_SPEED: seconds in which the hit area shrinks to nothing.
    enum class EN_IDX_FISHSTS : int32_t {
        HEART = 0,
        GAGE_WIDTH = 1,
        BAR_SPEED = 2,
        GAGE_SPEED = 3,
    };

    static constexpr std::size_t FISHSTS_NUM = ToIndex(EN_IDX_FISHSTS::GAGE_SPEED) + 1;

    // [class][0] smallest, [class][1] largest size in cm.
    static constexpr auto FishSize_CM = std::to_array<std::array<float, 2>>({
        {10.0f, 99.1f},
        {100.0f, 999.1f},
        {1000.0f, 9999.1f},
    });

    static constexpr auto FishSize = std::to_array<int>({
        SIZE_M,  // N001_FUNANGO
        SIZE_M,  // N002_NAMAZGAS
        SIZE_S,  // N003_YAMITT
        SIZE_S,  // N004_HITODEMEL
        SIZE_M,  // N005_UMAAJI
        SIZE_S,  // N006_SIBIRECULAGE
        SIZE_M,  // N007_MAGUROIDER
        SIZE_M,  // N008_HARISENGON
        SIZE_S,  // N009_BAMITT
        SIZE_M,  // N010_SANMAILON
        SIZE_M,  // N011_TAKOWARUPURU
        SIZE_M,  // N012_IKAGINUS
        SIZE_M,  // N013_KOKUJIRAS
        SIZE_M,  // N014_PIONI
        SIZE_M,  // N015_PANDEMES
        SIZE_M,  // N016_ONIEL
        SIZE_S,  // N017_HOTATEMIL
        SIZE_S,  // N018_HOTADEVIL
        SIZE_S,  // N019_MENDAKOKE
        SIZE_S,  // N020_TATUNORAGON
        SIZE_M,  // N021_SAKANAIM
        SIZE_M,  // N022_ANKOON
        SIZE_S,  // N023_NEPIAM
        SIZE_M,  // N024_MINOKASAGO
        SIZE_M,  // N025_KADOU
        SIZE_L,  // N026_DOROHEDORO
        SIZE_M,  // N027_OUGONGAERU
        SIZE_M,  // N028_HTOGATA
        SIZE_M,  // N029_GIGADEMERU
        SIZE_M,  // N030_ALOWARAI
        SIZE_M,  // N031_KASAGOON
    });

    // In rank order; a material listed twice is twice as likely.
    static constexpr auto FishGetMat = std::to_array<std::array<EN_MAT, Common::PRM_MAX_MAT_KIND>>({
        {EN_MAT::MAT_N001_1_D, EN_MAT::MAT_N001_1_D, EN_MAT::MAT_N001_2_D},
        {EN_MAT::MAT_N002_1_D, EN_MAT::MAT_N002_1_D, EN_MAT::MAT_N002_2_D},
        {EN_MAT::MAT_N003_1_D, EN_MAT::MAT_N003_1_D, EN_MAT::MAT_N003_1_D},
        {EN_MAT::MAT_N004_1_D, EN_MAT::MAT_N004_1_D, EN_MAT::MAT_N004_1_D},
        {EN_MAT::MAT_N005_1_D, EN_MAT::MAT_N005_1_D, EN_MAT::MAT_N005_2_C},
        {EN_MAT::MAT_N006_1_D, EN_MAT::MAT_N006_1_D, EN_MAT::MAT_N006_2_C},
        {EN_MAT::MAT_N007_1_C, EN_MAT::MAT_N007_2_C, EN_MAT::MAT_N007_3_B},
        {EN_MAT::MAT_N008_1_D, EN_MAT::MAT_N008_1_D, EN_MAT::MAT_N008_2_C},
        {EN_MAT::MAT_N009_1_D, EN_MAT::MAT_N009_1_D, EN_MAT::MAT_N009_1_D},
        {EN_MAT::MAT_N010_1_C, EN_MAT::MAT_N010_1_C, EN_MAT::MAT_N010_2_B},
        {EN_MAT::MAT_N011_1_C, EN_MAT::MAT_N011_1_C, EN_MAT::MAT_N011_2_B},
        {EN_MAT::MAT_N012_1_C, EN_MAT::MAT_N012_1_C, EN_MAT::MAT_N012_2_B},
        {EN_MAT::MAT_N013_1_D, EN_MAT::MAT_N013_1_D, EN_MAT::MAT_N013_2_C},
        {EN_MAT::MAT_N014_1_D, EN_MAT::MAT_N014_1_D, EN_MAT::MAT_N014_2_C},
        {EN_MAT::MAT_N015_1_D, EN_MAT::MAT_N015_1_D, EN_MAT::MAT_N015_1_D},
        {EN_MAT::MAT_N016_1_D, EN_MAT::MAT_N016_1_D, EN_MAT::MAT_N016_1_D},
        {EN_MAT::MAT_N017_1_D, EN_MAT::MAT_N017_1_D, EN_MAT::MAT_N017_1_D},
        {EN_MAT::MAT_N018_1_D, EN_MAT::MAT_N018_1_D, EN_MAT::MAT_N018_1_D},
        {EN_MAT::MAT_N019_1_D, EN_MAT::MAT_N019_1_D, EN_MAT::MAT_N019_1_D},
        {EN_MAT::MAT_N020_1_B, EN_MAT::MAT_N020_1_B, EN_MAT::MAT_N020_1_B},
        {EN_MAT::MAT_N021_1_D, EN_MAT::MAT_N021_1_D, EN_MAT::MAT_N021_2_C},
        {EN_MAT::MAT_N022_1_D, EN_MAT::MAT_N022_1_D, EN_MAT::MAT_N022_2_C},
        {EN_MAT::MAT_N023_1_D, EN_MAT::MAT_N023_1_D, EN_MAT::MAT_N023_1_D},
        {EN_MAT::MAT_N024_1_D, EN_MAT::MAT_N024_1_D, EN_MAT::MAT_N024_1_D},
        {EN_MAT::MAT_N025_1_C, EN_MAT::MAT_N025_1_C, EN_MAT::MAT_N025_1_C},
        {EN_MAT::MAT_N026_1_B, EN_MAT::MAT_N026_1_B, EN_MAT::MAT_N026_1_B},
        {EN_MAT::MAT_N027_1_IMPOTANT, EN_MAT::MAT_N027_1_IMPOTANT, EN_MAT::MAT_N027_1_IMPOTANT},
        {EN_MAT::MAT_N028_1_D, EN_MAT::MAT_N028_1_D, EN_MAT::MAT_N028_1_D},
        {EN_MAT::MAT_N029_1_D, EN_MAT::MAT_N029_1_D, EN_MAT::MAT_N029_1_D},
        {EN_MAT::MAT_N030_1_B, EN_MAT::MAT_N030_1_B, EN_MAT::MAT_N030_1_B},
        {EN_MAT::MAT_N031_1_D, EN_MAT::MAT_N031_1_D, EN_MAT::MAT_N031_2_C},
    });

    static constexpr auto FishSTS = std::to_array<std::array<float, FISHSTS_NUM>>({
        {2.0f, 0.6f, 0.525f, 5.12f},  // N001_FUNANGO
        {3.0f, 0.5f, 0.525f, 4.5f},   // N002_NAMAZGAS
        {1.0f, 0.25f, 0.65f, 6.5f},   // N003_YAMITT
        {1.0f, 0.23f, 0.65f, 6.5f},   // N004_HITODEMEL
        {3.0f, 0.42f, 0.525f, 4.5f},  // N005_UMAAJI
        {2.0f, 0.38f, 0.525f, 4.5f},  // N006_SIBIRECULAGE
        {6.0f, 0.4f, 0.3f, 10.0f},    // N007_MAGUROIDER
        {2.0f, 0.4f, 0.525f, 4.5f},   // N008_HARISENGON
        {1.0f, 0.25f, 0.65f, 6.5f},   // N009_BAMITT
        {2.0f, 0.4f, 0.4f, 4.0f},     // N010_SANMAILON
        {4.0f, 0.4f, 0.525f, 5.0f},   // N011_TAKOWARUPURU
        {4.0f, 0.4f, 0.525f, 5.0f},   // N012_IKAGINUS
        {6.0f, 0.7f, 0.525f, 3.0f},   // N013_KOKUJIRAS
        {4.0f, 0.38f, 0.525f, 4.5f},  // N014_PIONI
        {3.0f, 0.35f, 0.46f, 4.5f},   // N015_PANDEMES
        {4.0f, 0.4f, 0.46f, 4.5f},    // N016_ONIEL
        {2.0f, 0.4f, 0.525f, 6.0f},   // N017_HOTATEMIL
        {2.0f, 0.4f, 0.525f, 6.0f},   // N018_HOTADEVIL
        {2.0f, 0.3f, 0.46f, 4.5f},    // N019_MENDAKOKE
        {4.0f, 0.3f, 0.4f, 3.0f},     // N020_TATUNORAGON
        {5.0f, 0.4f, 0.525f, 10.0f},  // N021_SAKANAIM
        {5.0f, 0.4f, 0.525f, 10.0f},  // N022_ANKOON
        {2.0f, 0.3f, 0.525f, 10.0f},  // N023_NEPIAM
        {3.0f, 0.4f, 0.525f, 5.0f},   // N024_MINOKASAGO
        {2.0f, 0.1f, 0.8f, 50.0f},    // N025_KADOU
        {6.0f, 0.3f, 0.4f, 4.5f},     // N026_DOROHEDORO
        {3.0f, 0.3f, 0.525f, 10.0f},  // N027_OUGONGAERU
        {3.0f, 0.38f, 0.525f, 4.5f},  // N028_HTOGATA
        {4.0f, 0.4f, 0.4525f, 4.5f},  // N029_GIGADEMERU
        {4.0f, 0.4f, 0.4f, 4.4f},     // N030_ALOWARAI
        {3.0f, 0.43f, 0.48f, 4.5f},   // N031_KASAGOON
    });

    static_assert(FishSize_CM.size() == SIZE_NUM);
    static_assert(FishSize.size() == ToIndex(EN_KIND_FISH::NUM));
    static_assert(FishGetMat.size() == ToIndex(EN_KIND_FISH::NUM));
    static_assert(FishSTS.size() == ToIndex(EN_KIND_FISH::NUM));
};

}  // namespace gb::game
