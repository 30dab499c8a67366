#pragma once
// The parts of chapter 3, one file each, built over the chapter's cast.

namespace gb::game {

class Chapter3Cast;

// CP3_1_1 and CP3_1_2: the hole's villager opens the hole for 250 gold; down it, underground.
void BuildCp3Hole(Chapter3Cast& c);
// CP3_2_1: by the frog's lake underground the frog swallows the Brave.
void BuildCp3Frog(Chapter3Cast& c);
// CP3_3_1 and CP3_3_2: back on DADAN, the captain and the fifth villager, in either order.
void BuildCp3Island(Chapter3Cast& c);
// CP3_4_1: the captain takes the fare and sails the hero to THE_PADOC.
void BuildCp3Voyage(Chapter3Cast& c);

}  // namespace gb::game
