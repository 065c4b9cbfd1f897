list(APPEND ZIB_RULES_SOURCES
  printing/printer_model.cpp printing/band.cpp printing/rasteriser.cpp printing/glyphs.cpp
  printing/print_job.cpp printing/printer_output.cpp printing/band_consumer.h)
list(APPEND ZIB_COMMANDS_SOURCES printing/print_command.cpp)
