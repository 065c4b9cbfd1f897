list(APPEND ZIB_STATE_SOURCES state/program.cpp)
