# SPDX-License-Identifier: GPL-3.0-or-later
# The fuzz targets and the libraries each one links; shared by fuzz/ (the
# libFuzzer build) and tests/reliability/ (the replay of the seed corpora).
# RZ_FUZZ_INPUTS_<name> are the folders the replay runs: the seeds, and the
# inputs a fuzzer once failed on (regressions/<name>, where there are any).
set(RZ_FUZZ_TARGETS strtofloat floattostr figure)
set(RZ_FUZZ_LIBS_strtofloat rz_triangle rz_number_reference)
set(RZ_FUZZ_LIBS_floattostr rz_triangle rz_number_reference)
set(RZ_FUZZ_LIBS_figure rz_engine rz_figure rz_graphics)
set(RZ_FUZZ_INPUTS_strtofloat seeds/strtofloat regressions/strtofloat)
set(RZ_FUZZ_INPUTS_floattostr seeds/floattostr)
set(RZ_FUZZ_INPUTS_figure seeds/figure)
