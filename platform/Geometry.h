#pragma once
// The framework's colours, points and rectangles are the run time's plain values.
#include "runtime/Geometry.h"

namespace platform {

using runtime::Color;
using runtime::Intersection;
using runtime::Point;
using runtime::Rect;
namespace colors = runtime::colors;

}  // namespace platform
