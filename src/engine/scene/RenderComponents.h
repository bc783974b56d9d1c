#pragma once

// The render model: plain data that the platform draws after each frame. World objects draw by depth
// (sorting order, then lower on screen in front); interface canvases draw on top, in hierarchy order.

#include "engine/scene/Button.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SortingGroup.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/Text.h"
