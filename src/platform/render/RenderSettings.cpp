/*
 * Defines the scene-wide look fields through BL_STATIC_FIELD, each with its default value.
 */
#include "platform/render/RenderSettings.h"

#include "platform/base/RunState.h"

namespace bl {

BL_STATIC_FIELD(glm::vec3, RenderSettings::ambientLight, glm::vec3(0.45f, 0.47f, 0.52f))
BL_STATIC_FIELD(gfx::Fog, RenderSettings::fog, gfx::Fog{})
BL_STATIC_FIELD(float, RenderSettings::shadowDistance, 60.0f)

}  // namespace bl
