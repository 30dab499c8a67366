#include "app/automation/story_chapters.h"

#include <array>
#include <utility>

namespace gb::app {
namespace {

using game::EN_CP_NUM;

// Each chapter's last part; a part belongs to the first chapter whose last part is not before it.
constexpr std::array kLastParts{EN_CP_NUM::CP1,   EN_CP_NUM::CP2_2, EN_CP_NUM::CP3_4,
                                EN_CP_NUM::CP4_4, EN_CP_NUM::CP5_4, EN_CP_NUM::CP6_1};

}  // namespace

int chapter_of(EN_CP_NUM part) {
    if (part < EN_CP_NUM::CP1) return 0;
    for (size_t i = 0; i < kLastParts.size(); ++i)
        if (part <= kLastParts[i]) return static_cast<int>(i) + 1;
    return 0;
}

std::optional<EN_CP_NUM> last_part_of(int chapter) {
    if (chapter < 1 || chapter > static_cast<int>(kLastParts.size())) return std::nullopt;
    return kLastParts[static_cast<size_t>(chapter - 1)];
}

std::string chapter_name(int chapter) {
    return "CP" + std::to_string(chapter);
}

}  // namespace gb::app
