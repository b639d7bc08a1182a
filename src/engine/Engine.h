#pragma once

// The core of the engine: what nearly every game file needs. Drawing, interface, animation, physics, sound, input and
// storage have headers of their own.

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/async/Routine.h"
#include "engine/async/Signal.h"
#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/base/Calendar.h"
#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/base/Value.h"
#include "engine/content/AssetRef.h"
#include "engine/content/Assets.h"
#include "engine/content/Classes.h"
#include "engine/content/Fields.h"
#include "engine/content/Json.h"
#include "engine/content/SceneCall.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

namespace engine {
using namespace std::chrono_literals;
}
