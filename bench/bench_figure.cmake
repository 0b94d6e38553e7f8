target_link_libraries(${name} PRIVATE rz_figure rz_graphics Qt6::Gui)
