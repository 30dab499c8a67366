#pragma once
// The parts of chapters 5 and 6 but the battle, one file each, built over one cast.

namespace gb::game {

class Chapter5Cast;

// CP5_1_1 and CP5_2_1: into the temple; the portal's question, the Brave fighting the frog, the
// hero warped in beside him; the battle's part follows at its step 10.
void BuildCp5Temple(Chapter5Cast& c);
// CP5_4_1: the recollection and the two story questions; the hero back on his ship above.
void BuildCp5Recollection(Chapter5Cast& c);
// CP6_1_1: the final state on THE_PADOC.
void BuildCp6Final(Chapter5Cast& c);

}  // namespace gb::game
