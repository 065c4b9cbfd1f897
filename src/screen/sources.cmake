list(APPEND ZIB_SCREEN_SOURCES
  screen/display.cpp screen/view.cpp screen/figures.cpp screen/dialogs.cpp screen/menu_drawing.cpp
  screen/command.cpp screen/input.cpp)
list(APPEND ZIB_COMMANDS_SOURCES screen/screen_colours.cpp)
