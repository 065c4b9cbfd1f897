list(APPEND ZIB_RULES_SOURCES
  printing/printer_model.cpp printing/band.cpp printing/rasteriser.cpp printing/glyphs.cpp
  printing/print_job.cpp printing/printer_output.cpp printing/band_consumer.h
  printing/page_image.cpp printing/printer_text.cpp printing/page_images.cpp printing/png_pages.cpp
  printing/pdf_pages.cpp)
list(APPEND ZIB_COMMANDS_SOURCES printing/print_commands.cpp)
