# The fuzz targets and the libraries each one links; shared by fuzz/ (the
# libFuzzer build) and tests/reliability/ (the replay of the seed corpora).
set(RZ_FUZZ_TARGETS strtofloat floattostr)
set(RZ_FUZZ_LIBS_strtofloat rz_triangle rz_number_reference)
set(RZ_FUZZ_LIBS_floattostr rz_triangle rz_number_reference)
if(TARGET rz_figure AND TARGET rz_graphics AND EXISTS ${CMAKE_CURRENT_LIST_DIR}/fuzz_figure.cpp)
  list(APPEND RZ_FUZZ_TARGETS figure)
  set(RZ_FUZZ_LIBS_figure rz_triangle rz_figure rz_graphics)
endif()
