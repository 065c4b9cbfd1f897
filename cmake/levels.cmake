# The source libraries are ranked in levels; a library may link only to libraries
# of lower levels, so a dependency that points upward fails at configure time.
#
#   1 platform (gx, dos)   2 model and grid coordinates, hosts   3 rules
#   4 program state               5 screen                       6 commands
#   7 menus                       8 program core                 9 app
function(zib_add_library name)
  cmake_parse_arguments(ARG "" "LEVEL" "SOURCES;DEPS;PUBLIC_DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    # A level with no source yet still takes part in the link order.
    set(ARG_SOURCES ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  set_property(GLOBAL PROPERTY ZIB_LEVEL_${name} ${ARG_LEVEL})
  foreach(dep IN LISTS ARG_DEPS)
    get_property(dep_level GLOBAL PROPERTY ZIB_LEVEL_${dep})
    if(dep_level AND NOT dep_level LESS ARG_LEVEL)
      message(FATAL_ERROR "${name} (level ${ARG_LEVEL}) may not depend on ${dep} (level ${dep_level})")
    endif()
    if(NOT dep_level AND dep MATCHES "^zib_")
      message(FATAL_ERROR "${name}: ${dep} is not defined yet (define lower levels first)")
    endif()
  endforeach()
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} ${ARG_PUBLIC_DEPS})
endfunction()
