#include "gameplay/XImage.h"
