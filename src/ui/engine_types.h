#pragma once

#include "engine/canvas/canvas_element.h"
#include "framework/prelude.h"

// What the toolkit's headers hold by `Ref` only.

namespace Engine {
class Animator;
class Button;
class CanvasGroup;
class ClipPlayer;
class Graphic;
class Image;
class RichText;
class ScrollView;
class Slider;
class VerticalLayout;
} // namespace Engine

namespace MorvaleTools::Localization {
class LocalizedText;
}
