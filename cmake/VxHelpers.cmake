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
  # A binary runs as a few processes, each a GoogleTest shard of its cases, not as one process
  # per case: starting a sanitizer-built Qt test process takes about a third of a second here,
  # which over some 1,500 cases cost more than the tests themselves on a two-core machine.
  # Four shards keep the larger binaries spread over the cores of a bigger machine.
  set(shards 4)
  math(EXPR last "${shards} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${name}.${shard} COMMAND ${name})
    set_tests_properties(${name}.${shard} PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()
