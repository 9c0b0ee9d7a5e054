# SDL2, SDL2_image and SDL2_mixer, built from their pinned sources (Sources.cmake) on every
# platform. SDL2_image and SDL2_mixer carry only their built-in decoders (stb_image for PNG, SDL's
# own WAV reader, stb_vorbis for Ogg Vorbis), so no codec library comes with them. On Android SDL2
# is shared, because SDL's Java activity loads libSDL2.so by name. Elsewhere it is static and opens
# its window, input and sound backends (X11, Wayland, PulseAudio, ALSA, ...) with dlopen when their
# subsystem starts, so a headless run loads none of them.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/Fetch.cmake)

brenvolt_fetch(SDL2)
set(SDL_TEST OFF CACHE BOOL "" FORCE)
if(ANDROID)
  set(SDL_SHARED ON CACHE BOOL "" FORCE)
  set(SDL_STATIC OFF CACHE BOOL "" FORCE)
else()
  set(SDL_SHARED OFF CACHE BOOL "" FORCE)
  set(SDL_STATIC ON CACHE BOOL "" FORCE)
  # SDL's own resampler serves the one output format the game asks for.
  set(SDL_LIBSAMPLERATE OFF CACHE BOOL "" FORCE)
  # Linked into executables: the compiler's default code model. SDL2_image and SDL2_mixer would
  # otherwise switch on -fPIC for every target made after them, the game's code included.
  set(CMAKE_POSITION_INDEPENDENT_CODE OFF)
  if(BRENVOLT_SANITIZE)
    # The leak checker names a library's own leaks by the library, which it cannot once SDL has
    # closed it again: the sanitizer build links the backends, as Debian's SDL2 does, so they stay.
    foreach(backend X11 WAYLAND WAYLAND_LIBDECOR KMSDRM PULSEAUDIO ALSA PIPEWIRE JACK SNDIO)
      set(SDL_${backend}_SHARED OFF CACHE BOOL "" FORCE)
    endforeach()
  endif()
endif()
add_subdirectory(${SDL2_DIR} ${CMAKE_BINARY_DIR}/deps/SDL2 EXCLUDE_FROM_ALL)
# SDL2_image and SDL2_mixer, built static, link SDL2's static target by name: on Android it is the
# shared one. Without this they go looking for an SDL2 installed on the build machine.
if(NOT TARGET SDL2::SDL2-static)
  add_library(SDL2::SDL2-static ALIAS SDL2)
endif()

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
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2::SDL2-static SDL2_image SDL2_mixer)
target_include_directories(PkgConfig::SDL2 INTERFACE ${SDL2_IMAGE_DIR} ${SDL2_MIXER_DIR}/include)
