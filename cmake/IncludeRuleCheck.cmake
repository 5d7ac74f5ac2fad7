# Run by ctest (tests/CMakeLists.txt): with the include paths of one program, every header of
# HEADERS (paths from the source root) is found by its path and is not found by its bare name.
# The including file sits outside every source folder, so only the include paths can find it.
#   cmake -DCOMPILER=<c++> -DINCLUDES=<dir>|<dir>... -DHEADERS=<header>|<header>...
#         -DWORK_DIR=<folder> -P IncludeRuleCheck.cmake
string(REPLACE "|" ";" includes "${INCLUDES}")
list(TRANSFORM includes PREPEND "-I")
string(REPLACE "|" ";" headers "${HEADERS}")
file(MAKE_DIRECTORY ${WORK_DIR})

function(preprocess text result error)
  file(WRITE ${WORK_DIR}/probe.cpp "#include \"${text}\"\n")
  execute_process(
    COMMAND ${COMPILER} -std=c++20 -fPIC -E ${includes} ${WORK_DIR}/probe.cpp
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE output)
  set(${result} ${status} PARENT_SCOPE)
  set(${error} "${output}" PARENT_SCOPE)
endfunction()

set(faults "")
foreach(header IN LISTS headers)
  get_filename_component(name ${header} NAME)
  preprocess(${header} status output)
  if(NOT status EQUAL 0)
    string(APPEND faults "\"${header}\" is not found by its path:\n${output}\n")
  endif()
  preprocess(${name} status output)
  if(status EQUAL 0)
    string(APPEND faults "\"${name}\" is found without its folder (${header})\n")
  elseif(NOT output MATCHES "No such file or directory|file not found")
    string(APPEND faults "\"${name}\" fails for another reason than a missing file:\n${output}\n")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults}")
endif()
