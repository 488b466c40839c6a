#pragma once

// All of the modelling kit, for a file that describes scenery.

#include "content/kit/materials.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/kit/place.h"
#include "content/kit/props.h"
