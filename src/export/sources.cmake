list(APPEND ZIB_EXPORT_SOURCES export/chart_geometry.cpp export/chart_drawing.cpp export/chart_export.cpp
  export/export_command.cpp export/print_preview.cpp)
list(APPEND ZIB_EXPORT_SOURCES export/symbol_source.h)
