list(APPEND ZIB_SCREEN_SOURCES
  screen/display.cpp screen/view.cpp screen/figures.cpp screen/dialogs.cpp screen/menu_drawing.cpp
  screen/command.cpp screen/input.cpp screen/colour_picker.cpp)
list(APPEND ZIB_COMMANDS_SOURCES screen/screen_colours.cpp screen/overview.cpp)
# The overview's geometry is pure arithmetic on its cell size.
list(APPEND ZIB_RULES_SOURCES screen/overview_geometry.cpp)
