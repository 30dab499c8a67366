// The curved path tween: a Catmull-Rom curve through the points, walked at even speed.
#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/tween/tween_system.h"

namespace gb {
namespace {

// Three segments give 30 samples and 31 entries in length_. More samples make the speed more even,
// at the cost of a longer table for each path.
constexpr int kSamplesPerSegment = 10;

// Runs from p1 at u = 0 to p2 at u = 1; p0 and p3 only bend the curve on its way. Neighbouring
// segments therefore meet exactly at the given points.
Vec3 catmull_rom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float u) {
    const float u2 = u * u;
    const float u3 = u2 * u;
    auto axis = [&](float a, float b, float c, float d) {
        return 0.5f * (2.0f * b + (c - a) * u + (2.0f * a - 5.0f * b + 4.0f * c - d) * u2 +
                       (3.0f * b - a - 3.0f * c + d) * u3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y), axis(p0.z, p1.z, p2.z, p3.z)};
}

float distance(Vec3 a, Vec3 b) {
    const Vec3 d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// begin() must run before apply(), since it adds the start point and fills the length table that
// apply() reads.
class PathDriver final : public TweenDriver {
public:
    PathDriver(Object& object, std::vector<Vec3> through) : object_(&object), points_(std::move(through)) {}

    void begin() override {
        // The start is read when the delay is over. With at least one point passed in, there are
        // now two or more, so the curve has a segment.
        points_.insert(points_.begin(), object_->position());
        measure();
    }

    void apply(float p) override {
        // The end is set from the point itself, free of rounding. A curve without length goes
        // straight there too, and an ease that overshoots 1 is held at the end.
        if (p >= 1.0f || length_.back() <= 0.0f) {
            object_->set_position(points_.back());
            return;
        }
        object_->set_position(at_distance(std::max(p, 0.0f) * length_.back()));
    }

private:
    // The curve at parameter s, from 0 to the number of segments.
    Vec3 curve(float s) const {
        const size_t last = points_.size() - 1;
        // The very end belongs to the last segment: with three segments, s = 3 gives i = 2 and u =
        // 1 rather than a fourth segment.
        const size_t i = std::min(static_cast<size_t>(s), last - 1);
        // The first and last segments lack an outer neighbour, so the end point is used twice. The
        // index is signed because k = 0 with offset -1 must clamp to 0, not wrap.
        auto point = [&](size_t k, int offset) {
            const auto at = static_cast<std::ptrdiff_t>(k) + offset;
            return points_[static_cast<size_t>(
                std::clamp<std::ptrdiff_t>(at, 0, static_cast<std::ptrdiff_t>(last)))];
        };
        return catmull_rom(point(i, -1), point(i, 0), point(i, 1), point(i, 2), s - static_cast<float>(i));
    }

    // Cumulative length at every sample, so that progress maps to distance along the curve.
    void measure() {
        const size_t samples = (points_.size() - 1) * kSamplesPerSegment;
        length_.assign(samples + 1, 0.0f);
        Vec3 previous = points_.front();
        for (size_t k = 1; k <= samples; ++k) {
            // Straight chords between samples stand in for the arc length.
            const Vec3 here = curve(static_cast<float>(k) / kSamplesPerSegment);
            length_[k] = length_[k - 1] + distance(previous, here);
            previous = here;
        }
    }

    Vec3 at_distance(float d) const {
        // Finds the first sample beyond d; the one before it opens the span. With lengths 0, 2, 5
        // and d = 3, k is 1 and within is 1/3, so the curve is read at 1.33 / 10. As length_[0] is
        // 0 and d is not negative, the subtraction cannot go below zero.
        const auto it = std::upper_bound(length_.begin(), length_.end(), d);
        // Rounding may put d on the very end; the last sample span still holds it.
        const size_t k =
            std::min(static_cast<size_t>(std::distance(length_.begin(), it)) - 1, length_.size() - 2);
        const float span = length_[k + 1] - length_[k];
        // Points that coincide give a span of zero, which must not be divided by.
        const float within = span > 0.0f ? (d - length_[k]) / span : 0.0f;
        return curve((static_cast<float>(k) + within) / kSamplesPerSegment);
    }

    Object* object_;
    std::vector<Vec3> points_;
    std::vector<float> length_;
};

}  // namespace

TweenHandle TweenSystem::path(Object& object, std::vector<Vec3> through, float duration) {
    // Without points the curve would be the start position alone, with no segment to walk.
    if (through.empty()) {
        log::warning("path tween of " + object.name() + " without points ignored");
        return {};
    }
    return add(object, &object, std::make_unique<PathDriver>(object, std::move(through)), duration);
}

}  // namespace gb
