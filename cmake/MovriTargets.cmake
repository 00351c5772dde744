# Warnings for our own code only.
set(MOVRI_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)

# movri_add_test(<name> SOURCES <files...> [GL] [SERIAL] [LIBS <libs...>])
# One GoogleTest executable, registered with CTest. GL marks tests that draw
# and need an X server; they carry the CTest label "gl". SERIAL runs them one
# at a time: tests that read back mapped windows must not be overlapped by
# another test's window on the shared X server.
function(movri_add_test name)
  cmake_parse_arguments(T "GL;SERIAL" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_compile_options(${name} PRIVATE ${MOVRI_WARNINGS})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  set(labels unit)
  if(T_GL)
    set(labels gl)
  endif()
  set(serial FALSE)
  if(T_SERIAL)
    set(serial TRUE)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${labels}" TIMEOUT 300 RUN_SERIAL ${serial})
endfunction()

# movri_add_bench(<name> SOURCES <files...> [LIBS <libs...>])
function(movri_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_compile_options(${name} PRIVATE ${MOVRI_WARNINGS})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark Threads::Threads)
endfunction()
