list(APPEND ZIB_EXPORT_SOURCES export/chart_geometry.cpp export/chart_drawing.cpp export/chart_export.cpp
  export/export_command.cpp export/print_preview.cpp)
list(APPEND ZIB_EXPORT_SOURCES export/symbol_source.h export/cairo_output.h)
list(APPEND ZIB_EXPORT_SOURCES export/chart_pages.cpp export/chart_key.cpp export/chart_pdf.cpp)
# The menu command that writes a chart PDF, among the conversations; the web page,
# which has no export, says where the chart is made.
list(APPEND ZIB_COMMANDS_DESKTOP_SOURCES export/chart_pdf_commands.cpp)
list(APPEND ZIB_COMMANDS_WEB_SOURCES export/chart_pdf_commands_web.cpp)
