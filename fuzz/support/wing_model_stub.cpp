// The wings fuzzer links the reader alone, without the engine's objects: a wing's model is only
// built when it is worn, so the model maker the reader calls gives an empty prefab here.
#include "minigames/drevik/WingModel.h"

namespace minigames {

engine::Prefab WingModel(engine::Color, float) { return {}; }

}  // namespace minigames
