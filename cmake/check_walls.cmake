# Run as a script with SOURCE_DIR set: fails when an include crosses one of the two walls.
function(forbid folders pattern complaint)
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    foreach(file IN LISTS files)
      file(STRINGS ${file} crossings REGEX "^#include [\"<](${pattern})")
      if(crossings)
        message(SEND_ERROR "${file}: ${complaint}: ${crossings}")
      endif()
    endforeach()
  endforeach()
endfunction()

set(game framework data presentation ui game enemies menus online scenes app)
list(JOIN game "/|" game_folders)

forbid("platform" "engine/" "the platform must not know the engine")
forbid("platform;engine" "${game_folders}/" "the platform and the engine must not know the game")
forbid("${game}" "SDL|GL|EGL/|AL/|bt[A-Z]|[Bb]ullet|LinearMath/|ft2build|freetype|curl/"
       "the game must not use a device library")
