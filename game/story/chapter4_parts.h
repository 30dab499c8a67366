#pragma once
// The parts of chapter 4, built over the chapter's cast.

namespace gb::game {

class Chapter4Cast;

// CP4_1_1: the villager tells of the undersea temple while the camera pans over it.
void BuildCp4Temple(Chapter4Cast& c);
// CP4_2_1: the shipwright hands over the memo of a submarine.
void BuildCp4Memo(Chapter4Cast& c);
// CP4_3_1 and CP4_4_1: the submarine ordered for its materials and gold, and handed over the
// morning after.
void BuildCp4Submarine(Chapter4Cast& c);

}  // namespace gb::game
