list(APPEND ZIB_RULES_SOURCES
  printing/printer_model.cpp printing/band.cpp printing/rasteriser.cpp printing/glyphs.cpp
  printing/print_job.cpp printing/printer_output.cpp printing/band_consumer.h
  printing/page_image.cpp printing/printer_text.cpp printing/page_images.cpp printing/pdf_common.cpp
  printing/print_setup.cpp)
# The PDF document and the printer's text are made with cairo and the system's
# fonts on the desktop, the page files with libpng; the web page hands the pages
# to its print view and draws the text with the browser's fonts.
list(APPEND ZIB_RULES_DESKTOP_SOURCES printing/png_pages.cpp printing/pdf_pages.cpp printing/printer_text_cairo.cpp)
list(APPEND ZIB_RULES_WEB_SOURCES printing/pdf_pages_web.cpp printing/printer_text_web.cpp)
list(APPEND ZIB_COMMANDS_SOURCES printing/print_commands.cpp printing/print_setup_commands.cpp)
