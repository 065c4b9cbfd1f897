list(APPEND ZIB_RULES_SOURCES symbols/symbol_design.cpp)
