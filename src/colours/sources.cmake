list(APPEND ZIB_RULES_SOURCES colours/colour_table.cpp)
list(APPEND ZIB_RULES_SOURCES colours/colour_edits.cpp colours/style_changes.cpp
  utilities/design_area.cpp screen/loop_shape.cpp screen/overview_geometry.cpp)
