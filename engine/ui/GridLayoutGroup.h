// GridLayoutGroup: children in cells of `cellSize` with `spacing` between them, filled from
// `startCorner` along `startAxis`. The column (or row) count is fixed by the constraint or, when
// flexible, as many as fit the box; the whole grid sits in the box by the child alignment.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;  // columns or rows, at least 1

    float MinSize(int axis) const override;
    float PreferredSize(int axis) const override;
    void SetLayout() override;

private:
    float SizeFor(int axis, bool preferred) const;
};

}  // namespace engine
