# Android: every library the game links, built from source for the NDK (Sources.cmake pins them),
# under the same target names the desktop build gets from Debian's packages, so the layers'
# CMake is the same on both.
include(${CMAKE_CURRENT_LIST_DIR}/Fetch.cmake)

# ---- SDL2: shared, because SDL's Java activity loads libSDL2.so by name.
brenvolt_fetch(SDL2)
set(SDL_SHARED ON CACHE BOOL "" FORCE)
set(SDL_STATIC OFF CACHE BOOL "" FORCE)
set(SDL_TEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${SDL2_DIR} ${CMAKE_BINARY_DIR}/deps/SDL2 EXCLUDE_FROM_ALL)
# SDL2_image and SDL2_mixer, built static, link SDL2's static target by name: it is the shared
# one here. Without this they go looking for an SDL2 installed on the build machine.
if(NOT TARGET SDL2::SDL2-static)
  add_library(SDL2::SDL2-static ALIAS SDL2)
endif()

# ---- SDL2_image and SDL2_mixer, static, with only their built-in decoders: the game's assets
# are PNG, Ogg Vorbis and WAV, which stb_image, stb_vorbis and SDL itself read.
set(BUILD_SHARED_LIBS OFF)
foreach(option SDL2IMAGE_INSTALL SDL2IMAGE_SAMPLES SDL2IMAGE_VENDORED SDL2IMAGE_DEPS_SHARED SDL2IMAGE_AVIF
               SDL2IMAGE_JXL SDL2IMAGE_SVG SDL2IMAGE_TIF SDL2IMAGE_WEBP
               SDL2MIXER_INSTALL SDL2MIXER_SAMPLES SDL2MIXER_VENDORED SDL2MIXER_DEPS_SHARED SDL2MIXER_CMD
               SDL2MIXER_FLAC_LIBFLAC SDL2MIXER_MOD SDL2MIXER_MIDI SDL2MIXER_OPUS SDL2MIXER_MP3_MPG123)
  set(${option} OFF CACHE BOOL "" FORCE)
endforeach()
set(SDL2IMAGE_BACKEND_STB ON CACHE BOOL "" FORCE)
set(SDL2MIXER_VORBIS STB CACHE STRING "" FORCE)
brenvolt_fetch(SDL2_IMAGE)
add_subdirectory(${SDL2_IMAGE_DIR} ${CMAKE_BINARY_DIR}/deps/SDL2_image EXCLUDE_FROM_ALL)
brenvolt_fetch(SDL2_MIXER)
add_subdirectory(${SDL2_MIXER_DIR} ${CMAKE_BINARY_DIR}/deps/SDL2_mixer EXCLUDE_FROM_ALL)

add_library(PkgConfig::SDL2 INTERFACE IMPORTED GLOBAL)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2::SDL2 SDL2_image SDL2_mixer)
target_include_directories(PkgConfig::SDL2 INTERFACE ${SDL2_DIR}/include ${SDL2_IMAGE_DIR} ${SDL2_MIXER_DIR}/include)

# ---- Bullet: as on every platform.
include(${CMAKE_CURRENT_LIST_DIR}/Bullet.cmake)

# ---- SQLite: the one-file amalgamation, generated from the canonical sources with the host's
# C compiler, make and tclsh (the generators run on the build machine, not the phone).
brenvolt_fetch(SQLITE)
set(sqlite_generated ${CMAKE_BINARY_DIR}/deps/sqlite)
if(NOT EXISTS ${sqlite_generated}/sqlite3.c)
  file(MAKE_DIRECTORY ${sqlite_generated})
  execute_process(COMMAND env -u CC -u CFLAGS -u LDFLAGS ${SQLITE_DIR}/configure
                  WORKING_DIRECTORY ${sqlite_generated} RESULT_VARIABLE failed OUTPUT_QUIET)
  if(NOT failed)
    execute_process(COMMAND make sqlite3.c WORKING_DIRECTORY ${sqlite_generated} RESULT_VARIABLE failed OUTPUT_QUIET)
  endif()
  if(failed)
    message(FATAL_ERROR "SQLite's amalgamation could not be generated in ${sqlite_generated}: the host needs cc, make and tclsh")
  endif()
endif()
add_library(sqlite3 STATIC ${sqlite_generated}/sqlite3.c)
target_include_directories(sqlite3 SYSTEM PUBLIC ${sqlite_generated})
target_compile_definitions(sqlite3 PRIVATE SQLITE_DQS=0 SQLITE_OMIT_LOAD_EXTENSION SQLITE_THREADSAFE=1)
add_library(SQLite::SQLite3 ALIAS sqlite3)

# ---- pugixml and glm.
brenvolt_fetch(PUGIXML)
add_library(pugixml STATIC ${PUGIXML_DIR}/src/pugixml.cpp)
target_include_directories(pugixml SYSTEM PUBLIC ${PUGIXML_DIR}/src)
add_library(pugixml::pugixml ALIAS pugixml)
brenvolt_fetch(GLM)
add_library(glm INTERFACE)
target_include_directories(glm SYSTEM INTERFACE ${GLM_DIR})
add_library(glm::glm ALIAS glm)

# ---- OpenGL ES 3.0 and EGL from the NDK, under the desktop's GL target name.
if(ANDROID)
  add_library(OpenGL::GL INTERFACE IMPORTED GLOBAL)
  target_link_libraries(OpenGL::GL INTERFACE GLESv3 EGL)
else()
  find_package(OpenGL REQUIRED)
endif()

# ---- Dear ImGui with its SDL2 backend and the OpenGL 3 backend in its ES 3 form.
brenvolt_fetch(IMGUI)
add_library(imgui_library STATIC ${IMGUI_DIR}/imgui.cpp ${IMGUI_DIR}/imgui_draw.cpp ${IMGUI_DIR}/imgui_tables.cpp
                                 ${IMGUI_DIR}/imgui_widgets.cpp ${IMGUI_DIR}/backends/imgui_impl_sdl.cpp
                                 ${IMGUI_DIR}/backends/imgui_impl_opengl3.cpp)
target_include_directories(imgui_library SYSTEM PUBLIC ${IMGUI_DIR} ${IMGUI_DIR}/backends)
if(ANDROID)
  target_compile_definitions(imgui_library PUBLIC IMGUI_IMPL_OPENGL_ES3)
endif()
target_link_libraries(imgui_library PUBLIC PkgConfig::SDL2 OpenGL::GL)
add_library(imgui INTERFACE)
target_link_libraries(imgui INTERFACE imgui_library)
