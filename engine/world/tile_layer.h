#pragma once
// A grid of tiles drawn at its object's transform: what a renderer reads to draw one layer of a
// map. Cells name sprites through a small list, so a 48 x 64 layer of a dozen kinds of tile
// stores a dozen names.
//
// Placement, in the object's own units (world units, 16 art pixels each): the grid's top-left
// corner sits at origin(); cell (column, row) counts from there to the right and downwards, so
// cell (0, 0) spans x from 0 to tile_size().x and y from 0 down to -tile_size().y.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace gb {

struct TileCell {
    int32_t sprite = -1;  // index into TileLayer::sprites(); -1 is an empty cell
    // To draw: swap x and y first when `diagonal`, then mirror as flip_x / flip_y say.
    bool flip_x = false;
    bool flip_y = false;
    bool diagonal = false;
    bool empty() const { return sprite < 0; }
};

struct CellIndex {
    int column = 0;
    int row = 0;
    friend bool operator==(CellIndex, CellIndex) = default;
};

class TileLayer : public Component {
public:
    // A size below one cell becomes one cell.
    TileLayer(int columns, int rows, Vec2 tile_size);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    Vec2 tile_size() const { return tile_size_; }
    Vec2 origin() const { return origin_; }
    void set_origin(Vec2 origin) { origin_ = origin; }

    // The index of the name in sprites(), added when new.
    int32_t sprite_index(std::string_view sprite);
    const std::vector<std::string>& sprites() const { return sprites_; }

    // Out-of-range cells are ignored on writing and empty on reading.
    void set_cell(int column, int row, TileCell cell);
    TileCell cell(int column, int row) const;
    // The sprite name of a cell; null for an empty or out-of-range cell.
    const std::string* sprite_at(int column, int row) const;

    // Local centre of a cell, and the cell under a local point (nothing off the grid).
    Vec2 cell_center(int column, int row) const;
    std::optional<CellIndex> cell_at(Vec2 local) const;

    float opacity() const { return opacity_; }
    void set_opacity(float opacity) { opacity_ = opacity; }
    const std::string& sorting_layer() const { return sorting_layer_; }
    void set_sorting_layer(std::string layer) { sorting_layer_ = std::move(layer); }
    int sorting_order() const { return sorting_order_; }
    void set_sorting_order(int order) { sorting_order_ = order; }

    // Drawn only while enabled on an active object.
    bool visible() const { return is_active_and_enabled(); }

private:
    bool inside(int column, int row) const {
        return column >= 0 && row >= 0 && column < columns_ && row < rows_;
    }

    int columns_;
    int rows_;
    Vec2 tile_size_;
    Vec2 origin_;
    std::vector<std::string> sprites_;
    std::vector<TileCell> cells_;
    float opacity_ = 1.0f;
    std::string sorting_layer_ = "Default";
    int sorting_order_ = 0;
};

}  // namespace gb
