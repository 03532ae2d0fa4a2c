# Checks that the game's libraries include one another in one direction only.
#
#   cmake -DROOT=<source dir> -P cmake/check_layers.cmake
#
# Every quoted #include of a source or header in a game folder is compared with the layer order
# below: a folder may include its own files and those of any folder on a lower layer. Folders on
# one layer (the levels, say) never include each other. Includes of files outside these folders
# (the standard library, third-party headers) are not checked, nor are tests/ and bench/, which
# may reach every layer. The link lines follow the same rule: a library declared in a folder's
# CMakeLists.txt (game_library, target_link_libraries) links only libraries of its own folder or
# of lower layers. Fails listing each offending include and link.

cmake_policy(SET CMP0007 NEW)

if(NOT ROOT)
  message(FATAL_ERROR "check_layers: pass -DROOT=<source dir>")
endif()

# One entry per layer, lowest first; folders on one layer are separated by commas.
set(layers
  "platform"
  "shell"
  "ads"
  "player"
  "challenge/bots,challenge/intro"
  "challenge/red_light,challenge/glass_bridge,challenge/rooms,challenge/cycle_tests,challenge/cookie,obstacle,arena"
  "meta"
  "content"
  "app")

set(folders "")
set(rank 0)
foreach(layer IN LISTS layers)
  string(REPLACE "," ";" members "${layer}")
  foreach(folder IN LISTS members)
    list(APPEND folders "${folder}")
    set(rank_${folder} ${rank})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

# The layer folder a path (relative to ROOT) belongs to, or "" when none; the longest match wins,
# so challenge/bots/x.h belongs to challenge/bots and platform/ads/x.h to platform.
function(owner_of path out)
  set(best "")
  string(LENGTH "${best}" best_length)
  foreach(folder IN LISTS folders)
    string(LENGTH "${folder}/" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL "${folder}/" AND length GREATER best_length)
      set(best "${folder}")
      set(best_length ${length})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(failures "")
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY "${ROOT}/${folder}")
    continue()
  endif()
  file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.hpp"
       "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.inl")
  foreach(source IN LISTS sources)
    owner_of("${source}" from)
    if(NOT from STREQUAL folder)
      continue()  # a sub-folder that is a layer of its own is checked under its own name
    endif()
    file(STRINGS "${ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" target "${line}")
      owner_of("${target}" to)
      if(to STREQUAL "" OR to STREQUAL from)
        continue()
      endif()
      if(NOT rank_${to} LESS rank_${from})
        if(rank_${to} EQUAL rank_${from})
          set(why "${from} and ${to} are on one layer")
        else()
          set(why "${to} is above ${from}")
        endif()
        list(APPEND failures "${source}: #include \"${target}\" (${why})")
      endif()
    endforeach()
  endforeach()
endforeach()

# The link lines: first which folder declares each library, then what each one links.
set(libraries "")
set(links "")
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY "${ROOT}/${folder}")
    continue()
  endif()
  file(GLOB_RECURSE lists RELATIVE "${ROOT}" "${ROOT}/${folder}/CMakeLists.txt")
  foreach(list_file IN LISTS lists)
    owner_of("${list_file}" from)
    if(NOT from STREQUAL folder)
      continue()
    endif()
    file(READ "${ROOT}/${list_file}" text)
    string(REGEX REPLACE "#[^\n]*" "" text "${text}")
    string(REGEX MATCHALL "(game_library|target_link_libraries)\\([^)]*\\)" calls "${text}")
    foreach(call IN LISTS calls)
      string(REGEX REPLACE "[ \t\r\n()]+" ";" words "${call}")
      list(GET words 1 library)
      if(call MATCHES "^game_library")
        list(APPEND libraries "${library}")
        set(folder_of_${library} "${from}")
        list(FIND words "DEPS" at)
        if(at LESS 0)
          continue()
        endif()
        math(EXPR at "${at} + 1")
        list(SUBLIST words ${at} -1 deps)
      else()
        list(SUBLIST words 2 -1 deps)
      endif()
      foreach(dep IN LISTS deps)
        list(APPEND links "${list_file}|${library}|${dep}")
      endforeach()
    endforeach()
  endforeach()
endforeach()
foreach(link IN LISTS links)
  string(REPLACE "|" ";" parts "${link}")
  list(GET parts 0 list_file)
  list(GET parts 1 library)
  list(GET parts 2 dep)
  if(NOT DEFINED folder_of_${dep})
    continue()  # a third-party library, a keyword or a library outside the layers
  endif()
  owner_of("${list_file}" from)
  set(to "${folder_of_${dep}}")
  if(to STREQUAL from OR rank_${to} LESS rank_${from})
    continue()
  endif()
  if(rank_${to} EQUAL rank_${from})
    set(why "${from} and ${to} are on one layer")
  else()
    set(why "${to} is above ${from}")
  endif()
  list(APPEND failures "${list_file}: ${library} links ${dep} (${why})")
endforeach()

if(failures)
  list(LENGTH failures count)
  string(REPLACE ";" "\n  " listing "${failures}")
  message(FATAL_ERROR "check_layers: ${count} include(s) or link(s) against the layer order "
                      "(platform -> shell -> ads -> player -> bots, intro -> levels -> meta -> content -> app):\n"
                      "  ${listing}")
endif()
message(STATUS "check_layers: every include follows the layer order")
