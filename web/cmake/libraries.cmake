# The libraries of a WebAssembly build (web/build.sh configures it): the ones web/libs.sh
# built from Debian's sources into STARLANE_WEB_LIBS, and the header-only ones copied there
# from Debian's -dev packages. Targets get the names the desktop build's packages give them.
if(NOT STARLANE_WEB_LIBS)
  message(FATAL_ERROR "A web build needs STARLANE_WEB_LIBS (web/build.sh sets it)")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH "${STARLANE_WEB_LIBS}")
list(PREPEND CMAKE_PREFIX_PATH "${STARLANE_WEB_LIBS}")

function(starlane_web_library target)
  if(TARGET ${target})
    return()
  endif()
  set(libs)
  foreach(name ${ARGN})
    set(file "${STARLANE_WEB_LIBS}/lib/lib${name}.a")
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "web build: ${file} is missing; run web/libs.sh")
    endif()
    list(APPEND libs "${file}")
  endforeach()
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${STARLANE_WEB_LIBS}/include;${STARLANE_WEB_LIBS}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

# Link order: each library before the ones it uses.
starlane_web_library(SDL2::SDL2 SDL2)
starlane_web_library(SDL2_image::SDL2_image SDL2_image png16 z)
starlane_web_library(SDL2_ttf::SDL2_ttf SDL2_ttf freetype z)
starlane_web_library(SDL2_mixer::SDL2_mixer SDL2_mixer vorbisfile vorbis ogg)
starlane_web_library(box2d::box2d box2d)
starlane_web_library(nlohmann_json::nlohmann_json)
starlane_web_library(CLI11::CLI11)
starlane_web_library(PNG::PNG png16 z)
starlane_web_library(PkgConfig::VORBISFILE vorbisfile vorbis ogg)

# Emscripten's libc++ lacks floating-point <charconv>: given to every source.
add_compile_options("SHELL:-include ${PROJECT_SOURCE_DIR}/web/cmake/charconv_compat.h")
