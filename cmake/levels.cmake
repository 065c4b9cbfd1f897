# The source libraries are ranked in levels; a library may link only to libraries
# of lower levels, so a dependency that points upward fails at configure time.
#
#   1 platform (gx, dos)   2 model and grid coordinates, hosts   3 rules
#   4 program state               5 screen                       6 commands
#   7 menus                       8 program core                 9 app
#
# Each library's files and the libraries it may reach are also written to a
# manifest (zib_write_level_manifest), from which the include check
# (cmake/check_includes.cmake, run as a test) refuses a file that includes a
# header of a library it does not link: a header-only upward include links fine
# and would pass the link check alone.

# Records a target's level, files and direct dependencies for the manifest.
function(zib_record_level name)
  cmake_parse_arguments(ARG "" "LEVEL" "SOURCES;DEPS" ${ARGN})
  set_property(GLOBAL PROPERTY ZIB_LEVEL_${name} ${ARG_LEVEL})
  set_property(GLOBAL PROPERTY ZIB_FILES_${name} ${ARG_SOURCES})
  set(deps)
  foreach(dep IN LISTS ARG_DEPS)
    if(dep MATCHES "^zib")
      list(APPEND deps ${dep})
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY ZIB_DEPS_${name} ${deps})
  set_property(GLOBAL APPEND PROPERTY ZIB_RECORDED_TARGETS ${name})
endfunction()

function(zib_add_library name)
  cmake_parse_arguments(ARG "" "LEVEL" "SOURCES;DEPS;PUBLIC_DEPS" ${ARGN})
  set(files ${ARG_SOURCES})
  if(NOT ARG_SOURCES)
    # A level with no source yet still takes part in the link order.
    set(ARG_SOURCES ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  foreach(dep IN LISTS ARG_DEPS)
    get_property(dep_level GLOBAL PROPERTY ZIB_LEVEL_${dep})
    if(dep_level AND NOT dep_level LESS ARG_LEVEL)
      message(FATAL_ERROR "${name} (level ${ARG_LEVEL}) may not depend on ${dep} (level ${dep_level})")
    endif()
    if(NOT dep_level AND dep MATCHES "^zib_")
      message(FATAL_ERROR "${name}: ${dep} is not defined yet (define lower levels first)")
    endif()
  endforeach()
  zib_record_level(${name} LEVEL ${ARG_LEVEL} SOURCES ${files} DEPS ${ARG_DEPS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} ${ARG_PUBLIC_DEPS})
endfunction()

# Writes the manifest the include check reads: for each recorded target its
# level, its files (relative to src/) and every library it reaches through its
# links, itself included.
function(zib_write_level_manifest path)
  get_property(targets GLOBAL PROPERTY ZIB_RECORDED_TARGETS)
  set(text "# Written by zib_write_level_manifest; read by cmake/check_includes.cmake.\n")
  string(APPEND text "set(ZIB_TARGETS \"${targets}\")\n")
  foreach(t IN LISTS targets)
    get_property(level GLOBAL PROPERTY ZIB_LEVEL_${t})
    get_property(files GLOBAL PROPERTY ZIB_FILES_${t})
    set(relative)
    foreach(f IN LISTS files)
      file(RELATIVE_PATH r ${PROJECT_SOURCE_DIR}/src ${f})
      list(APPEND relative ${r})
    endforeach()
    # Everything reachable through the links.
    set(reach ${t})
    set(queue ${t})
    while(queue)
      list(POP_FRONT queue current)
      get_property(deps GLOBAL PROPERTY ZIB_DEPS_${current})
      foreach(d IN LISTS deps)
        if(NOT d IN_LIST reach)
          list(APPEND reach ${d})
          list(APPEND queue ${d})
        endif()
      endforeach()
    endwhile()
    string(APPEND text "set(ZIB_LEVEL_${t} ${level})\n")
    string(APPEND text "set(ZIB_FILES_${t} \"${relative}\")\n")
    string(APPEND text "set(ZIB_REACH_${t} \"${reach}\")\n")
  endforeach()
  file(WRITE ${path} "${text}")
endfunction()
