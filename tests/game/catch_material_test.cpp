// What a knife cuts from a landed fish: the rank limit, the count row and the golden frog,
// drawn under many seeds so that every allowed outcome shows and no forbidden one does.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "game/field/get_fish_mat.h"

namespace gb::game {
namespace {

// Each seed gets one call of GetFish_Mat, and DrawMany folds the results into sets of materials
// and list lengths plus a tally of refusals. The tests compare those sets for equality, so an
// allowed outcome that no seed produced fails just like a forbidden one. A refusal adds to neither
// set, which is why the tests check its tally separately.
struct Drawn {
    std::set<EN_MAT> mats;
    std::set<int> counts;
    int refused = 0;
};

Drawn DrawMany(EN_KIND_FISH kind, EN_NIFE nife) {
    Drawn drawn;
    // Fixed seeds, each with its own generator, make a failure repeat on the next run.
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        gb::Random random(seed);
        FishMats mats{};
        if (!GetFish_Mat(kind, nife, random, mats)) {
            // A refusal must also leave the whole list at NULL_, so a caller that reads it finds
            // no material.
            ++drawn.refused;
            for (EN_MAT m : mats)
                EXPECT_EQ(m, EN_MAT::NULL_);
            continue;
        }
        int count = 0;
        for (EN_MAT m : mats) {
            // The first NULL_ ends the list; its index is the number of pieces cut, repeats
            // included.
            if (m == EN_MAT::NULL_) break;
            drawn.mats.insert(m);
            ++count;
        }
        for (std::size_t i = static_cast<std::size_t>(count); i < mats.size(); ++i)
            EXPECT_EQ(mats[i], EN_MAT::NULL_) << "nothing after the end of the list";
        drawn.counts.insert(count);
    }
    return drawn;
}

TEST(CatchMaterial, TheKnifeCutsOnlyMaterialsOfItsRankInTheNumbersOfItsRow) {
    struct Case {
        EN_KIND_FISH kind;
        EN_NIFE nife;
        std::set<EN_MAT> mats;
        std::set<int> counts;
    };
    // Sets drop repeats but counts keep them: N001_FUNANGO with N09_GALAXY yields three pieces out
    // of only two materials, so some material comes twice in each draw.
    const Case cases[] = {
        // Rank C at most, one or two: never the rank-B third material.
        {EN_KIND_FISH::N007_MAGUROIDER,
         EN_NIFE::N02_SHELL,
         {EN_MAT::MAT_N007_1_C, EN_MAT::MAT_N007_2_C},
         {1, 2}},
        // Rank D only: the rank-C material ends the list.
        {EN_KIND_FISH::N006_SIBIRECULAGE, EN_NIFE::N01_NORMAL, {EN_MAT::MAT_N006_1_D}, {1}},
        {EN_KIND_FISH::N007_MAGUROIDER,
         EN_NIFE::N04_REPLICON,
         {EN_MAT::MAT_N007_1_C, EN_MAT::MAT_N007_2_C, EN_MAT::MAT_N007_3_B},
         {1, 2, 3}},
        {EN_KIND_FISH::N001_FUNANGO,
         EN_NIFE::N06_KAJIKI,
         {EN_MAT::MAT_N001_1_D, EN_MAT::MAT_N001_2_D},
         {2, 3}},
        {EN_KIND_FISH::N001_FUNANGO, EN_NIFE::N09_GALAXY, {EN_MAT::MAT_N001_1_D, EN_MAT::MAT_N001_2_D}, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.kind)) + " with " + std::string(NameOf(c.nife)));
        const Drawn drawn = DrawMany(c.kind, c.nife);
        EXPECT_EQ(drawn.refused, 0);
        EXPECT_EQ(drawn.mats, c.mats);
        EXPECT_EQ(drawn.counts, c.counts);
    }
}

TEST(CatchMaterial, AKnifeThatCannotCutTheFirstMaterialGetsNothing) {
    const Drawn drawn = DrawMany(EN_KIND_FISH::N007_MAGUROIDER, EN_NIFE::N01_NORMAL);
    // Equals the number of seeds in DrawMany, so every draw was refused; change the two together.
    EXPECT_EQ(drawn.refused, 300);
    gb::Random random(1);
    FishMats mats{};
    EXPECT_FALSE(GetFish_Mat(EN_KIND_FISH::N001_FUNANGO, EN_NIFE::NULL_, random, mats)) << "no knife";
    EXPECT_FALSE(GetFish_Mat(EN_KIND_FISH::NUM, EN_NIFE::N09_GALAXY, random, mats)) << "no fish";
}

TEST(CatchMaterial, TheGoldenFrogGivesItselfAloneWhateverTheKnife) {
    for (EN_NIFE nife : {EN_NIFE::N01_NORMAL, EN_NIFE::N06_KAJIKI, EN_NIFE::N09_GALAXY}) {
        SCOPED_TRACE(NameOf(nife));
        const Drawn drawn = DrawMany(EN_KIND_FISH::N027_OUGONGAERU, nife);
        EXPECT_EQ(drawn.refused, 0);
        EXPECT_EQ(drawn.mats, std::set<EN_MAT>{EN_MAT::MAT_N027_1_IMPOTANT});
        EXPECT_EQ(drawn.counts, std::set<int>{1});
    }
}

}  // namespace
}  // namespace gb::game
