/*
 * Gives the second carousel's own index its storage, starting at 0.
 */
#include "frontend/VehicleSelection1.h"

#include "platform/base/RunState.h"

BL_STATIC_FIELD(int, VehicleSelection1::index, 0)
