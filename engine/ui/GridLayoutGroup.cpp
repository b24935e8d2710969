/*
 * Measures a grid of equal cells and places the children in it. Measuring turns the child count
 * and the constraint into columns or rows; placing does the same from the current box, shrinks the
 * result to the cells in use, aligns that block and then walks the children in order.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Rounds up for positive b: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }
}  // namespace

float GridLayoutGroup::SizeFor(int axis, bool preferred) const {
    int n = int(LayoutChildren().size());
    int count = std::max(1, constraintCount);
    int cells;
    // A flexible grid needs at least one column and prefers a roughly square shape: 7 children ask
    // for ceil(2.65) = 3 columns.
    if (axis == 0) {
        if (constraint == Constraint::FixedColumnCount)
            cells = count;
        else if (constraint == Constraint::FixedRowCount)
            cells = CeilDiv(n, count);
        else
            cells = preferred ? int(std::ceil(std::sqrt(float(n)))) : 1;
        // Each cell brings a gap and the last gap is taken off: 3 cells of 100 with spacing 10
        // take 330 - 10 = 320 plus padding.
        return padding.horizontal() + (cellSize.x + spacing.x) * float(cells) - spacing.x;
    }
    if (constraint == Constraint::FixedColumnCount) {
        cells = CeilDiv(n, count);
    } else if (constraint == Constraint::FixedRowCount) {
        cells = count;
    } else {
        // A flexible grid's height follows from its present width, so the width must be set before
        // this is asked.
        float width = rectTransform()->rect().width;
        // One spacing is added because the last cell needs no gap: a room of 320 gives 330 / 110 =
        // 3. The 0.001 keeps rounding error from losing a cell that just fits.
        int perRow = std::max(1, int(std::floor((width - padding.horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        cells = CeilDiv(n, perRow);
    }
    return padding.vertical() + (cellSize.y + spacing.y) * float(cells) - spacing.y;
}

float GridLayoutGroup::MinSize(int axis) const { return SizeFor(axis, false); }
float GridLayoutGroup::PreferredSize(int axis) const { return SizeFor(axis, true); }

void GridLayoutGroup::SetLayout() {
    std::vector<RectTransform*> children = LayoutChildren();
    int n = int(children.size());
    // From here n is at least 1, which the clamps to n below rely on.
    if (n == 0) return;
    Vector2 size = rectTransform()->rect().size();
    int count = std::max(1, constraintCount);

    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = count;
        cellsY = std::max(1, CeilDiv(n, cellsX));
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = count;
        cellsX = std::max(1, CeilDiv(n, cellsY));
    } else {
        auto fit = [](float room, float cell, float gap) {
            return cell + gap <= 0 ? 1 : std::max(1, int(std::floor((room + gap + 0.001f) / (cell + gap))));
        };
        cellsX = fit(size.x - padding.horizontal(), cellSize.x, spacing.x);
        cellsY = fit(size.y - padding.vertical(), cellSize.y, spacing.y);
    }

    // Relies on the order of Corner: odd values are the right-hand corners, and 2 and 3 the lower
    // ones.
    int cornerX = int(startCorner) % 2;
    int cornerY = int(startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Only occupied cells count for alignment: 2 children in a row with room for 5 are aligned
        // as a block of 2.
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, CeilDiv(n, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, CeilDiv(n, perMainAxis));
    }
    Vector2 required{float(actualX) * cellSize.x + float(actualX - 1) * spacing.x,
                     float(actualY) * cellSize.y + float(actualY - 1) * spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};

    for (int i = 0; i < n; ++i) {
        int x, y;
        if (startAxis == Axis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirrors within the occupied block: with 3 columns, column 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(children[size_t(i)], 0, start.x + (cellSize.x + spacing.x) * float(x), cellSize.x);
        SetChildAlongAxis(children[size_t(i)], 1, start.y + (cellSize.y + spacing.y) * float(y), cellSize.y);
    }
}

}  // namespace engine
