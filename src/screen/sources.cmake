list(APPEND ZIB_SCREEN_SOURCES screen/display.cpp)
