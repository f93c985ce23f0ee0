#pragma once
// Included by the file that defines the program's main. SDL's Android activity starts the game
// by calling SDL_main in libmain.so: there SDL_main.h turns main into SDL_main, with the C
// linkage the activity looks it up by. A desktop build keeps a plain main.
#ifdef __ANDROID__
#include <SDL_main.h>
#endif
