#pragma once

// The whole interface kit: see docs/interface.md.

#include "content/kit/ui/basics.h"
#include "content/kit/ui/buttons.h"
#include "content/kit/ui/controls.h"
#include "content/kit/ui/decor.h"
#include "content/kit/ui/dialog.h"
#include "content/kit/ui/readouts.h"
#include "engine/animation/animator.h"
