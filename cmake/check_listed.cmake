# The listing check, run as a test:
#   cmake -DLISTED=<build>/zib_listed_sources.txt -DROOT=<source> -DDIRS="tests;bench" -P check_listed.cmake
# The build lists every source file by name; this refuses a .cpp under the given
# folders that no target lists, so a file that a merge or a move left out of its
# list cannot drop out of the build unnoticed.
cmake_minimum_required(VERSION 3.20)
if(NOT LISTED OR NOT ROOT OR NOT DIRS)
  message(FATAL_ERROR "usage: cmake -DLISTED=... -DROOT=... -DDIRS=... -P check_listed.cmake")
endif()
file(STRINGS ${LISTED} listed)
set(faults 0)
foreach(dir IN LISTS DIRS)
  file(GLOB_RECURSE found RELATIVE ${ROOT} ${ROOT}/${dir}/*.cpp)
  list(SORT found)
  foreach(f IN LISTS found)
    if(f MATCHES "/fixtures/")
      continue()  # test inputs, not sources
    endif()
    if(NOT ${ROOT}/${f} IN_LIST listed)
      message("listing fault: ${f} is built by no target: list it in its folder's CMakeLists.txt")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} source file(s) left out of the build")
endif()
message(STATUS "every source file under ${DIRS} is built")
