# vx_add_test(<name> SOURCES ... LIBS ... [QT])
# One GoogleTest binary per source folder. QT selects the test main that creates a
# QApplication on the offscreen platform; the plain main keeps core tests free of Qt.
function(vx_add_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE vx_test_main_qt)
  else()
    target_link_libraries(${name} PRIVATE vx_test_main)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
