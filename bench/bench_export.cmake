target_link_libraries(${name} PRIVATE rz_form Qt6::Gui)
