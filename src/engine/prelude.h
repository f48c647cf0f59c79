#pragma once

// What nearly every component needs. It is also the precompiled header, so a change to these rebuilds everything.

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/global.h"
#include "engine/core/record.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/geometry.h"
#include "engine/math/random.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <set>
#include <unordered_map>
