/*
 * Runs the build function of each chapter in a table, giving each a fresh cast, and gathers the
 * casts' problems into one list.
 */
#include "game/story/story_chapters.h"

#include "engine/core/log.h"
#include "game/story/chapter1.h"
#include "game/story/chapter2.h"
#include "game/story/chapter3.h"
#include "game/story/chapter4.h"
#include "game/story/chapter5.h"
#include "game/story/chapter5_battle.h"
#include "game/story/chapter6.h"
#include "game/story/story_part.h"

namespace gb::game {

// The chapter files join this list as they are written.
std::span<const ChapterScript> ChapterScripts() {
    static constexpr ChapterScript CHAPTERS[] = {
        {"CP1", BuildChapter1}, {"CP2", BuildChapter2}, {"CP3", BuildChapter3},
        {"CP4", BuildChapter4}, {"CP5", BuildChapter5}, {"CP5_3", BuildChapter5Battle}, {"CP6", BuildChapter6}};
    // The span points into the array, which must stay static to outlive this call.
    return CHAPTERS;
}

std::vector<std::string> BuildChapters(const gb::Engine& engine, StoryManager& story,
                                       std::span<const ChapterScript> chapters) {
    std::vector<std::string> problems;
    for (const ChapterScript& chapter : chapters) {
        StoryCast cast(engine, std::string(chapter.name));
        chapter.build(story, cast);
        // Read only after build has run, because that is when the cast is used. A problem does not
        // stop the chapters that follow from being built.
        problems.insert(problems.end(), cast.problems().begin(), cast.problems().end());
    }
    for (const std::string& problem : problems)
        gb::log::error(problem);
    return problems;
}

}  // namespace gb::game
