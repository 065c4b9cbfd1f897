list(APPEND ZIB_SCREEN_SOURCES
  screen/display.cpp screen/view.cpp screen/figures.cpp screen/dialogs.cpp screen/menu_drawing.cpp
  screen/command.cpp screen/input.cpp screen/colour_picker.cpp screen/prompt_positions.h)
