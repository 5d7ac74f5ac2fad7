# Run by ctest (tests/CMakeLists.txt): no source, header or CMakeLists.txt file under the
# FOLDERS (paths from the source root) has a line matching the regular expression PATTERN.
# Each match is named with its file and line.
#   cmake -DSOURCE_DIR=<root> -DFOLDERS=<folder>|<folder>... -DPATTERN=<regex>
#         -P FolderRuleCheck.cmake
string(REPLACE "|" ";" folders "${FOLDERS}")

set(faults "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp
    ${SOURCE_DIR}/${folder}/CMakeLists.txt)
  foreach(path IN LISTS files)
    file(STRINGS ${SOURCE_DIR}/${path} lines REGEX "${PATTERN}")
    foreach(line IN LISTS lines)
      string(STRIP "${line}" line)
      string(APPEND faults "${path}: ${line}\n")
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Lines that break the rule \"${PATTERN}\":\n${faults}")
endif()
