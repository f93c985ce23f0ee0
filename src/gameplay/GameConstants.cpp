/*
 * Gives the run-wide values their storage and their starting values.
 */
#include "gameplay/GameConstants.h"

#include "platform/base/RunState.h"

BL_STATIC_FIELD(bool, GameConstants::animalPicked, false)
BL_STATIC_FIELD(int, GameConstants::enviormentNo, 1)
