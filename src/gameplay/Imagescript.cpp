#include "gameplay/Imagescript.h"
