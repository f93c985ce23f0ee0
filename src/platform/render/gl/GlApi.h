#pragma once
// The one place the renderer takes GL from; private to src/platform/render.
#include <GLES3/gl3.h>
