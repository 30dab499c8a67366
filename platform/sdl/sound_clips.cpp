/*
 * Lists the content's sounds once, then renders them into the bank piece by piece, each at most
 * once per listing. The normal order is the list's own, but a clip can be requested to go next or
 * be rendered on the spot when its samples are wanted. Entries are marked done rather than
 * removed, so the indices in requested_ stay valid until the next open, and everything before
 * next_ is done.
 */
#include "platform/sdl/sound_clips.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace gb::sdl {
namespace {

// The names of the descriptions in a folder, sorted; none when the folder is missing.
std::vector<std::string> names_in(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // Given the error code, a missing folder yields an empty range instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    // Directory order is unspecified; sorting makes the rendering order repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

void SoundClips::open(const Resources& resources) {
    resources_ = &resources;
    pending_.clear();
    requested_.clear();
    next_ = 0;
    for (std::string& name : names_in(resources.content_dir() / "audio" / "se"))
        pending_.push_back({std::move(name), false});
    for (std::string& name : names_in(resources.content_dir() / "audio" / "bgm"))
        pending_.push_back({std::move(name), true});
}

bool SoundClips::render_some(int64_t budget_micros) {
    const auto started = std::chrono::steady_clock::now();
    while (next_ < pending_.size() || !requested_.empty()) {
        if (!requested_.empty()) {
            render(pending_[requested_.front()]);
            requested_.erase(requested_.begin());
        } else {
            render(pending_[next_++]);
        }
        // Checked after a clip, so even a budget of 0 makes progress, and a long clip can overrun
        // it.
        if (std::chrono::steady_clock::now() - started >= std::chrono::microseconds(budget_micros)) break;
    }
    // Passes over clips already rendered out of turn, so that the result is false as soon as
    // nothing is left.
    while (next_ < pending_.size() && pending_[next_].done)
        ++next_;
    return next_ < pending_.size();
}

bool SoundClips::request(std::string_view clip) {
    Pending* wanted = waiting(clip);
    if (!wanted) return false;
    const auto index = static_cast<size_t>(wanted - pending_.data());
    // Asking again for a queued clip keeps its first place.
    if (std::find(requested_.begin(), requested_.end(), index) == requested_.end()) requested_.push_back(index);
    return true;
}

// An effect of that name before a tune, as they are rendered.
SoundClips::Pending* SoundClips::waiting(std::string_view clip) {
    for (size_t i = next_; i < pending_.size(); ++i) {
        if (!pending_[i].done && pending_[i].name == clip) return &pending_[i];
    }
    return nullptr;
}

void SoundClips::render(Pending& clip) {
    if (clip.done || !resources_) return;
    // Marked before loading, so a clip is attempted once whatever the load gives. A queued request
    // whose clip samples has rendered meanwhile ends at the check above.
    clip.done = true;
    if (clip.music) {
        bank_.load_music(*resources_, clip.name);
    } else {
        bank_.load_effect(*resources_, clip.name);
    }
}

std::span<const float> SoundClips::rendered(std::string_view clip) const {
    if (const synth::Pcm* pcm = bank_.effect(clip)) return pcm->samples;
    if (const synth::Pcm* pcm = bank_.music(clip)) return pcm->samples;
    return {};
}

std::span<const float> SoundClips::samples(std::string_view clip) {
    // Not rendered yet: its turn comes now, an effect of that name before a tune, as above.
    for (size_t i = next_; i < pending_.size() && rendered(clip).empty(); ++i) {
        // The caller waits while the clip renders. If an effect yields no samples, the loop goes
        // on to a tune of the same name.
        if (pending_[i].name == clip) render(pending_[i]);
    }
    return rendered(clip);
}

}  // namespace gb::sdl
