# The libraries the game links, on Android, built from their sources with the NDK (Gradle runs
# this project's CMakeLists.txt, android/app/build.gradle). BUSLINE_ANDROID_DEPS holds them:
#   SDL/        SDL 2.26 (its android-project/ is the app's Java side)
#   SDL_mixer/  SDL_mixer 2.6        bullet3/  Bullet 3          sqlite/  SQLite's amalgamation
#   glm/  json/ (nlohmann-json)  stb/  headers only
# Here they get the names the desktop build finds them by. Never built on the project's
# machines (docs/android.md).
# The static libraries all end up in libmain.so.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(BUSLINE_ANDROID_DEPS "${CMAKE_SOURCE_DIR}/android/deps" CACHE PATH
    "Folder with the sources of the libraries the Android build compiles")
set(deps "${BUSLINE_ANDROID_DEPS}")
foreach(d SDL SDL_mixer bullet3 sqlite glm json stb)
  if(NOT IS_DIRECTORY "${deps}/${d}")
    message(FATAL_ERROR "${deps}/${d} is missing: docs/android.md says what goes there")
  endif()
endforeach()

# SDL is the one shared library beside libmain.so: its Java activity loads it by name.
set(SDL_SHARED ON CACHE BOOL "" FORCE)
set(SDL_STATIC OFF CACHE BOOL "" FORCE)
set(SDL_TEST OFF CACHE BOOL "" FORCE)
add_subdirectory("${deps}/SDL" deps/SDL EXCLUDE_FROM_ALL)

# WAV is all the game plays.
set(BUILD_SHARED_LIBS OFF CACHE BOOL "" FORCE)
foreach(o SDL2MIXER_MIDI SDL2MIXER_OPUS SDL2MIXER_FLAC SDL2MIXER_MOD SDL2MIXER_MP3
          SDL2MIXER_SAMPLES SDL2MIXER_INSTALL)
  set(${o} OFF CACHE BOOL "" FORCE)
endforeach()
add_subdirectory("${deps}/SDL_mixer" deps/SDL_mixer EXCLUDE_FROM_ALL)

foreach(o BUILD_BULLET2_DEMOS BUILD_CPU_DEMOS BUILD_OPENGL3_DEMOS BUILD_EXTRAS BUILD_UNIT_TESTS
          BUILD_PYBULLET INSTALL_LIBS USE_DOUBLE_PRECISION BUILD_BULLET3)
  set(${o} OFF CACHE BOOL "" FORCE)
endforeach()
add_subdirectory("${deps}/bullet3" deps/bullet3 EXCLUDE_FROM_ALL)
add_library(PkgConfig::BULLET INTERFACE IMPORTED)
target_include_directories(PkgConfig::BULLET INTERFACE "${deps}/bullet3/src")
target_link_libraries(PkgConfig::BULLET INTERFACE BulletDynamics BulletCollision LinearMath)

add_library(busline_sqlite STATIC "${deps}/sqlite/sqlite3.c")
target_include_directories(busline_sqlite PUBLIC "${deps}/sqlite")
add_library(SQLite::SQLite3 ALIAS busline_sqlite)

# Debian ships stb compiled; here the three parts the game uses are compiled once.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/stb/stb.c CONTENT "\
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
")
add_library(busline_stb STATIC ${CMAKE_BINARY_DIR}/stb/stb.c)
target_include_directories(busline_stb PUBLIC "${deps}/stb")
add_library(PkgConfig::STB ALIAS busline_stb)

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm INTERFACE "${deps}/glm")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${deps}/json/include")
add_library(PkgConfig::GLES INTERFACE IMPORTED)
target_link_libraries(PkgConfig::GLES INTERFACE GLESv3)
add_library(PkgConfig::EGL INTERFACE IMPORTED)
target_link_libraries(PkgConfig::EGL INTERFACE EGL)
find_package(Threads REQUIRED)
