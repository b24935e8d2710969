// LayoutElement: overrides the sizes a layout group reads for this element (canvas units; a
// negative value leaves that size to the element's own content), or takes it out of layout.
#pragma once

#include "engine/ui/UiBehaviour.h"

namespace engine {

class LayoutElement : public UiBehaviour {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    // Share of the spare room the element takes relative to its siblings (0 takes none).
    float flexibleWidth = -1, flexibleHeight = -1;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
