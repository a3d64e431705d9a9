#pragma once

#include "engine/canvas/widget_skin.h"
#include "engine/scene/scene.h"

namespace Morvale::Halcyn::Testing {

/// Made of the sprites in assets/sprites/widgets.json.
Engine::WidgetSkin PlainSkin();

/// A panel with every widget and every feature of images and texts, on a canvas named "Showcase".
void BuildCanvasShowcase(Engine::Scene& scene);

} // namespace Morvale::Halcyn::Testing
