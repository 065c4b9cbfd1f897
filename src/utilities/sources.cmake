list(APPEND ZIB_RULES_SOURCES utilities/rotate.cpp utilities/erase_rectangle.cpp utilities/graph_transfer.cpp)
