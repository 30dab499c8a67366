#pragma once
// The parts of chapter 2, one file each, built over the chapter's cast.

namespace gb::game {

class Chapter2Cast;

// CP2_1_1: the Brave follows the hero to the shop, the first purchase, the materials.
void BuildCp2Town(Chapter2Cast& c);
// CP2_2_1 and CP2_2_2: the Brave asks the hero along, twice.
void BuildCp2Questions(Chapter2Cast& c);
// CP2_2_3: the captain takes the fare and sails them to DADAN.
void BuildCp2Voyage(Chapter2Cast& c);

}  // namespace gb::game
