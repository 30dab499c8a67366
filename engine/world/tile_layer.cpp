/*
 * Stores a grid of tiles row by row, with cells naming their sprites by index into a shared list.
 * A name has to be added to the list before a cell can refer to it. Conversions between cells and
 * local points share one origin, with rows counting downwards while y grows upwards.
 */
#include "engine/world/tile_layer.h"

#include <algorithm>
#include <cmath>

namespace gb {

TileLayer::TileLayer(int columns, int rows, Vec2 tile_size)
    : Component("TileLayer", WorldPiece::Tiles),
      columns_(std::max(columns, 1)),
      rows_(std::max(rows, 1)),
      tile_size_(tile_size),
      cells_(static_cast<size_t>(columns_) * static_cast<size_t>(rows_)) {}

int32_t TileLayer::sprite_index(std::string_view sprite) {
    auto it = std::find(sprites_.begin(), sprites_.end(), sprite);
    if (it != sprites_.end()) return static_cast<int32_t>(it - sprites_.begin());
    sprites_.emplace_back(sprite);
    return static_cast<int32_t>(sprites_.size() - 1);
}

void TileLayer::set_cell(int column, int row, TileCell cell) {
    if (!inside(column, row)) return;
    // An index not yet in the list makes the cell empty, which keeps the lookup in sprite_at
    // within range.
    if (cell.sprite >= static_cast<int32_t>(sprites_.size())) cell.sprite = -1;
    cells_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)] = cell;
}

TileCell TileLayer::cell(int column, int row) const {
    if (!inside(column, row)) return {};
    return cells_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)];
}

const std::string* TileLayer::sprite_at(int column, int row) const {
    const TileCell found = cell(column, row);
    return found.empty() ? nullptr : &sprites_[static_cast<size_t>(found.sprite)];
}

Vec2 TileLayer::cell_center(int column, int row) const {
    return {origin_.x + (static_cast<float>(column) + 0.5f) * tile_size_.x,
            origin_.y - (static_cast<float>(row) + 0.5f) * tile_size_.y};
}

std::optional<CellIndex> TileLayer::cell_at(Vec2 local) const {
    // Written as a negated test so that NaN sizes are refused too.
    if (!(tile_size_.x > 0.0f) || !(tile_size_.y > 0.0f)) return std::nullopt;
    // floor sends a point just left of the grid to -1; a plain cast would round it to column 0.
    const float column = std::floor((local.x - origin_.x) / tile_size_.x);
    const float row = std::floor((origin_.y - local.y) / tile_size_.y);
    // Checked while still float, because casting an out-of-range float to int is undefined.
    if (!std::isfinite(column) || !std::isfinite(row) || column < 0.0f || row < 0.0f ||
        column >= static_cast<float>(columns_) || row >= static_cast<float>(rows_))
        return std::nullopt;
    return CellIndex{static_cast<int>(column), static_cast<int>(row)};
}

}  // namespace gb
