/*
 * Gives the quality settings their starting values: full shadows, no distance cap.
 */
#include "platform/render/RenderQuality.h"

namespace bl {

gfx::ShadowMode RenderQuality::shadows = gfx::ShadowMode::Full;
float RenderQuality::drawDistance = 0.0f;

}  // namespace bl
