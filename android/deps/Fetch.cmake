# Fetches one of the pinned library sources of Sources.cmake (checked against its SHA-256) and sets
# <NAME>_DIR to where it was unpacked.
include_guard(GLOBAL)
include(FetchContent)
include(${CMAKE_CURRENT_LIST_DIR}/Sources.cmake)

function(brenvolt_fetch name)
  FetchContent_Declare(${name} URL ${${name}_URL} URL_HASH SHA256=${${name}_SHA256} DOWNLOAD_EXTRACT_TIMESTAMP ON)
  FetchContent_GetProperties(${name})
  if(NOT ${name}_POPULATED)
    FetchContent_Populate(${name})
  endif()
  string(TOLOWER ${name} lower)
  set(${name}_DIR ${${lower}_SOURCE_DIR} PARENT_SCOPE)
endfunction()
