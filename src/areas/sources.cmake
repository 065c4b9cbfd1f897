list(APPEND ZIB_RULES_SOURCES
  areas/area_section.cpp areas/membership.cpp areas/clipboard.cpp areas/area_rules.cpp)
