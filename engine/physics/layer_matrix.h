#pragma once
// Which pairs of object layers meet; solid contacts and triggers use the same matrix.
#include <array>
#include <cstddef>
#include <cstdint>

namespace gb {

class LayerMatrix {
public:
    static constexpr int kLayerCount = 32;

    LayerMatrix() { rows_.fill(~uint32_t{0}); }

    static bool valid(int layer) { return layer >= 0 && layer < kLayerCount; }

    // A layer outside 0..31 is not in the matrix and meets every layer, like the default.
    bool collide(int a, int b) const {
        if (!valid(a) || !valid(b)) return true;
        return (rows_[static_cast<std::size_t>(a)] >> b) & 1u;
    }

    // False, and no change, when either layer is outside 0..31.
    bool set(int a, int b, bool collide) {
        if (!valid(a) || !valid(b)) return false;
        set_bit(a, b, collide);
        set_bit(b, a, collide);
        return true;
    }

private:
    void set_bit(int row, int column, bool on) {
        const uint32_t bit = uint32_t{1} << column;
        auto& r = rows_[static_cast<std::size_t>(row)];
        r = on ? (r | bit) : (r & ~bit);
    }

    std::array<uint32_t, kLayerCount> rows_;
};

}  // namespace gb
