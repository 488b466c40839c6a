// Shows its colour as it is, by day and by night; only haze touches it.
#define UNLIT
#include "lit.glsl"
