list(APPEND ZIB_MODEL_SOURCES
  model/records.cpp model/model.cpp model/grid_coords.cpp model/layout.cpp model/loop_shape.cpp model/stitch_geometry.cpp
  model/board_state.cpp model/history.cpp model/text.cpp
  model/area.h model/colour_table.h)
