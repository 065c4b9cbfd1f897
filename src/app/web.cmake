# The web page: zib.js and zib.wasm from main_web.cpp, the program files packed
# into zib.data (mounted at /zib), and the page around them, all in site/.
if(NOT ZIB_WEB_DATA_DIR)
  message(FATAL_ERROR "ZIB_WEB_DATA_DIR must name a native build's bin/ with ZIB.DAT, the fonts and the glyph files")
endif()
set(ZIB_WEB_SITE ${CMAKE_BINARY_DIR}/site)
set(ZIB_WEB_PAGE ${PROJECT_SOURCE_DIR}/src/platform/host/web/page)
set(ZIB_WEB_FILES ZIB.DAT trm010S.FON trm014S.FON zibega.FON zibvga.FON ZIBFONT.DAT ZIBDFONT.DAT)
set(packed)
foreach(f IN LISTS ZIB_WEB_FILES)
  list(APPEND packed "SHELL:--preload-file ${ZIB_WEB_DATA_DIR}/${f}@/zib/${f}")
endforeach()
set(ZIB_WEB_LINK_OPTIONS
  "SHELL:-sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sASYNCIFY_IMPORTS=['zib_wait_for_event']" -fexceptions
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
  -sENVIRONMENT=web -sEXIT_RUNTIME=0
  -sEXPORTED_RUNTIME_METHODS=FS,ENV,ccall,addRunDependency,removeRunDependency
  -lidbfs.js ${packed})
# The page in `site`; the bench build (the page with the measuring calls of
# bench/web_redraw_bench.cpp) in `bench-site`.
function(zib_web_page target site)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site} OUTPUT_NAME zib SUFFIX ".js")
  target_link_libraries(${target} PRIVATE zib_app zib_core zib_host_web)
  target_link_options(${target} PRIVATE ${ZIB_WEB_LINK_OPTIONS})
  set(page_files)
  foreach(page index.html zib-page.js zib-page.css)
    add_custom_command(OUTPUT ${site}/${page}
      COMMAND ${CMAKE_COMMAND} -E copy ${ZIB_WEB_PAGE}/${page} ${site}/${page}
      DEPENDS ${ZIB_WEB_PAGE}/${page})
    list(APPEND page_files ${site}/${page})
  endforeach()
  add_custom_target(${target}_page ALL DEPENDS ${page_files})
endfunction()
add_executable(zib main_web.cpp)
zib_web_page(zib ${ZIB_WEB_SITE})
add_executable(zib_bench main_web.cpp ${PROJECT_SOURCE_DIR}/bench/web_redraw_bench.cpp)
target_include_directories(zib_bench PRIVATE ${PROJECT_SOURCE_DIR}/bench)
zib_web_page(zib_bench ${CMAKE_BINARY_DIR}/bench-site)
