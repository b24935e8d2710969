/*
 * Walks the world's bases at scene unload and completes the merges that are still running.
 */
#include "zumbrel_mode/base/MergeCompletion.h"

#include "engine/core/World.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"

namespace zumbrel {

void MergeCompletion::OnSceneUnloading() {
    for (Base_Zumbrel* base : world().FindObjectsOfType<Base_Zumbrel>(true))
        if (base->IsMerging()) base->CompleteMergeNow();
}

}  // namespace zumbrel
