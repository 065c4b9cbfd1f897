list(APPEND ZIB_STATE_SOURCES state/program.cpp)
list(APPEND ZIB_STATE_SOURCES state/rescue_copies.cpp)
