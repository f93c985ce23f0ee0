# cmake -DBUSLINE=<game> -DLEVEL=<n> -DSTEM=<career-NN> -DOUT=<dir> -DWORK=<dir> -P levelphotos.cmake
# Runs the game headless through its "LevelPhoto" scene and keeps one picture per view.
set(views 5)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK} ${OUT})
set(script "")
math(EXPR last "${views} - 1")
foreach(v RANGE ${last})
  string(APPEND script "store set PhotoLevel int ${LEVEL}\nstore set PhotoView int ${v}\n")
  string(APPEND script "scene LevelPhoto\nframes 3\nscreenshot \"${OUT}/${STEM}-${v}.png\"\n")
endforeach()
file(WRITE ${WORK}/photos.txt "${script}")
# In a sanitizer build the game that takes the pictures is the sanitized one: leak checking
# belongs to the tests (LeakSanitizer's tracer is not reliable on a busy machine, and Mesa's
# JIT frees with the wrong call, as ./test notes).
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
          ASAN_OPTIONS=detect_leaks=0:alloc_dealloc_mismatch=0
          ${BUSLINE} --headless --size 512x320 --data-dir ${WORK}/data --scene LevelPhoto
          --script ${WORK}/photos.txt
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "level photos of ${STEM} failed (${rc}):\n${out}${err}")
endif()
