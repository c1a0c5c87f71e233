#pragma once

// The engine's core in one precompiled include. Drawing, UI, physics, tweens and the rest are included as needed.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/math/curve.h"
#include "engine/math/ease.h"
#include "engine/math/random.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/layers.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"

// The engine is the vocabulary of all our code, so its names are used unqualified.
using namespace Engine;
