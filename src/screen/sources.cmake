list(APPEND ZIB_SCREEN_SOURCES screen/view.cpp screen/dialogs.cpp)
list(APPEND ZIB_SCREEN_SOURCES screen/display.cpp)
