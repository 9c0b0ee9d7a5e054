# Android: every library the game links, built from source for the NDK (Sources.cmake pins them),
# under the same target names the desktop build gets from Debian's packages, so the layers'
# CMake is the same on both.
include(${CMAKE_CURRENT_LIST_DIR}/Fetch.cmake)

# ---- SDL2, SDL2_image and SDL2_mixer: as on the desktop.
include(${CMAKE_CURRENT_LIST_DIR}/SDL.cmake)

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
