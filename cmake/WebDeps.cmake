# The web build's libraries, built for emscripten into one install folder (VETGAME_WEB_DEPS: include/,
# include/SDL2/, lib/*.a), made into the same target names as the desktop build's packages, so the targets
# below link them alike (the header-only nlohmann/json is in the folder's include/ too).
set(VETGAME_WEB_DEPS "" CACHE PATH "install folder of the libraries built for emscripten")
if(NOT IS_DIRECTORY "${VETGAME_WEB_DEPS}/include/SDL2")
  message(FATAL_ERROR "VETGAME_WEB_DEPS (\"${VETGAME_WEB_DEPS}\") holds no include/SDL2: scripts/web.sh builds it")
endif()

# One static library from the folder, as an interface target of our own: its headers go on the path with -I,
# ahead of the emscripten sysroot's own SDL 1 headers (SDL_mixer.h, SDL_ttf.h under include/SDL).
function(vetgame_web_library target)
  cmake_parse_arguments(ARG "" "" "NAMES;LINK" ${ARGN})
  unset(${target}_LIBRARY CACHE)  # the folder may have changed since the last configure
  find_library(${target}_LIBRARY NAMES ${ARG_NAMES} PATHS "${VETGAME_WEB_DEPS}/lib" NO_CACHE NO_DEFAULT_PATH
    NO_CMAKE_FIND_ROOT_PATH)
  if(NOT ${target}_LIBRARY)
    message(FATAL_ERROR "no ${ARG_NAMES} in ${VETGAME_WEB_DEPS}/lib")
  endif()
  add_library(${target} INTERFACE)
  target_include_directories(${target} BEFORE INTERFACE "${VETGAME_WEB_DEPS}/include/SDL2" "${VETGAME_WEB_DEPS}/include")
  target_link_libraries(${target} INTERFACE ${${target}_LIBRARY} ${ARG_LINK})
endfunction()

vetgame_web_library(web_zlib NAMES z)
vetgame_web_library(web_freetype NAMES freetype)
vetgame_web_library(web_sdl2 NAMES SDL2 SDL2-static)
vetgame_web_library(web_sdl2_image NAMES SDL2_image SDL2_image-static LINK web_sdl2)
vetgame_web_library(web_sdl2_mixer NAMES SDL2_mixer SDL2_mixer-static LINK web_sdl2)
vetgame_web_library(web_sdl2_ttf NAMES SDL2_ttf SDL2_ttf-static LINK web_freetype web_sdl2)
vetgame_web_library(web_box2d NAMES box2d)
add_library(web_sdl2x INTERFACE)
target_link_libraries(web_sdl2x INTERFACE web_sdl2_image web_sdl2_mixer web_sdl2_ttf)

if(NOT EXISTS "${VETGAME_WEB_DEPS}/include/nlohmann/json.hpp")
  message(FATAL_ERROR "no nlohmann/json.hpp in ${VETGAME_WEB_DEPS}/include")
endif()
add_library(web_headers INTERFACE)
target_include_directories(web_headers INTERFACE "${VETGAME_WEB_DEPS}/include")

add_library(SDL2::SDL2 ALIAS web_sdl2)
add_library(PkgConfig::SDL2X ALIAS web_sdl2x)
add_library(box2d::box2d ALIAS web_box2d)
add_library(ZLIB::ZLIB ALIAS web_zlib)
add_library(nlohmann_json::nlohmann_json ALIAS web_headers)
