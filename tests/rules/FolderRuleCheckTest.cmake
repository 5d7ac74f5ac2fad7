# The folder rules' checker against a small tree of its own that follows the real include table
# (a copy of the guide): the clean tree passes every rule, and each planted fault fails its rule
# with a message naming the rule and the file or the target. The tree is configured as the build
# is (never built), so the link rules judge the targets' link lists as CMake holds them.
#   cmake -DCHECKER=<FolderRuleCheck.cmake> -DGUIDE=<docs/ARCHITECTURE.md> -DWORK_DIR=<folder>
#         -DQT_HEADERS=<dir> -DNAMES=<name>|<name>... -P FolderRuleCheckTest.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(cmake_dir ${CHECKER} DIRECTORY)
include(${cmake_dir}/FolderTable.cmake)

set(root ${WORK_DIR}/tree)
file(REMOVE_RECURSE ${WORK_DIR})
file(READ ${GUIDE} guide_text)
file(WRITE ${root}/docs/ARCHITECTURE.md "${guide_text}")

function(put path text)
  file(WRITE ${root}/${path} "${text}\n")
endfunction()

# A header in every row's folder; the control folders are two controls.
vx_read_folder_table(${root})
if(VX_TABLE_ERROR)
  message(FATAL_ERROR "The guide's include table does not read:\n${VX_TABLE_ERROR}")
endif()
foreach(folder IN LISTS VX_TABLE_ROWS)
  string(REPLACE "*" "QSBox" box "${folder}")
  string(REPLACE "*" "QSLabel" label "${folder}")
  put(${box}Unit.h "#pragma once")
  put(${label}Unit.h "#pragma once")
endforeach()

# What the rules allow, each kind once.
put(platform/Files.cpp [[
#include "platform/Unit.h"
#include <unistd.h>
#include <sys/stat.h>
#include <string>]])
put(platform/CMakeLists.txt "add_library(vx_platform STATIC Files.cpp)")
put(platform/docx/Package.cpp [[
#include <zip.h>
#include <pugixml.hpp>
#include "platform/Unit.h"]])
put(platform/docx/CMakeLists.txt [[
find_package(PkgConfig REQUIRED)
pkg_check_modules(VX_LIBZIP REQUIRED IMPORTED_TARGET libzip)
add_library(vx_docx STATIC Package.cpp)
target_link_libraries(vx_docx PRIVATE PkgConfig::VX_LIBZIP vx_platform)]])
put(enginedata/CMakeLists.txt "add_library(vx_engine_data STATIC Unit.h)")
put(enginedata/EngineData.h [[
#pragma once
#include "platform/Unit.h"
namespace basVxDsn {
struct DeckOut {
    float d = 0; // mm
};
inline DeckOut deckout;
inline FixedString<1> design_done;
inline float slab_self = 0; // kN/m2
struct React {
    float UDL_tot = 0;
};
inline React react;
struct PaWidths {
    float mom_to = 0;
};
inline PaWidths pa_widths[5];
void ResetResults();
} // namespace basVxDsn]])
put(engine/CMakeLists.txt [[
add_library(vx_engine STATIC Design.cpp)
target_link_libraries(vx_engine PUBLIC vx_engine_data)]])
# The engine and the folders it builds on name its data; a commented-out include is no include.
put(engine/Design.cpp [[
#include "model/Unit.h"
#include "enginedata/EngineData.h"
// #include <QWidget>
void f() { basVxDsn::deckout.d = 1; }]])
put(model/EnteredProfile.cpp [[
#include "enginedata/EngineData.h"
int n = profile_list.size();]])
put(pictures/Pictures.cpp "#include <QImage>\n#include <QtGui/QIcon>")
put(controls/support/CMakeLists.txt "add_library(vx_controls_support STATIC Unit.h)")
put(controls/QSBox/Box.cpp [[
#include "controls/QSBox/Unit.h"
#include "controls/support/Unit.h"
#include <QLineEdit>]])
put(controls/QSBox/CMakeLists.txt [[
add_library(QSBox SHARED Box.cpp)
target_link_libraries(QSBox
  PUBLIC Qt6::Widgets
  PRIVATE vx_controls_support)]])
put(shell/Print.cpp "#include \"controls/QSLabel/Unit.h\"\n#include <QPrintDialog>")
put(forms/CMakeLists.txt "add_subdirectory(common)\nadd_subdirectory(expert)")
put(forms/common/CMakeLists.txt "add_library(vx_forms_common STATIC Unit.h)")
put(forms/expert/CMakeLists.txt [[
add_library(vx_expert STATIC Unit.h)
add_library(vx::expert ALIAS vx_expert)
target_link_libraries(vx_expert PUBLIC vx_forms_common Qt6::Widgets)]])
put(app/Main.cpp "#include \"forms/expert/Unit.h\"")
put(app/CMakeLists.txt [[
add_executable(VXDesign Main.cpp)
target_link_libraries(VXDesign PRIVATE vx::expert vx_engine)]])
put(forms/wizard/Loading.cpp [[
#include "forms/partialloads/Unit.h"
#include "shell/Unit.h"
#include "model/Unit.h"]])
put(tests/support/TestEnv.h "#pragma once")
# The record types the results value carries, its members named as the data are, and longer
# names that only start like the data.
put(reports/texts/Texts.cpp [[
#include "engine/Unit.h"
#include <QImage>
basVxDsn::DeckOut out;
basVxDsn::DeckRan profile;
basVxDsn::PaWidths widths = results.pa_widths[1];
int deckout_rows = 0, my_deckran = 0;]])

# The tree's root, as the build's: Qt's modules stand in as imported targets, and the tree's
# libraries get a link language of their own, as it is configured and never built.
set(root_cmake [[
cmake_minimum_required(VERSION 3.25)
project(PlantedTree NONE)
include(${FOLDER_RULE_TARGETS})
cmake_language(DEFER CALL vx_write_folder_rule_targets ${CMAKE_BINARY_DIR}/FolderRuleTargets.cmake)
foreach(module IN ITEMS Core Gui Widgets PrintSupport)
  add_library(Qt6::${module} INTERFACE IMPORTED)
endforeach()
foreach(kind IN ITEMS CREATE_STATIC_LIBRARY CREATE_SHARED_LIBRARY LINK_EXECUTABLE)
  set(CMAKE_PLANTED_${kind} "")
endforeach()
function(planted_link_language)
  _vx_folder_targets(${CMAKE_SOURCE_DIR} targets)
  set_property(TARGET ${targets} PROPERTY LINKER_LANGUAGE PLANTED)
endfunction()
cmake_language(DEFER CALL planted_link_language)
foreach(dir IN ITEMS platform platform/docx enginedata engine controls/support controls/QSBox forms
                     app)
  add_subdirectory(${dir})
endforeach()]])
put(CMakeLists.txt "${root_cmake}")

set(failures "")

# Configures the tree into <build>, which then holds the list of its targets the link rules read.
# A build folder is configured again in place, which takes a third of the time of a fresh one.
function(configure_tree build)
  file(REMOVE ${build}/FolderRuleTargets.cmake)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${root} -B ${build}
            -DFOLDER_RULE_TARGETS=${cmake_dir}/FolderRuleTargets.cmake
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The planted tree does not configure:\n${output}")
  endif()
endfunction()
set(clean_build ${WORK_DIR}/build)
configure_tree(${clean_build})
set(targets ${clean_build})

function(run_rule rule output_var status_var)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${root} -DRULE=${rule}
            -DTARGETS=${targets}/FolderRuleTargets.cmake -DQT_HEADERS=${QT_HEADERS}
            -DENGINE=engine/ "-DNAMES=${NAMES}" -P ${CHECKER}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${output_var} "${output}" PARENT_SCOPE)
  set(${status_var} ${status} PARENT_SCOPE)
endfunction()

function(expect_fault what rule named)
  run_rule(${rule} output status)
  # The message may wrap its header line; the fault lines themselves are whole.
  string(REGEX REPLACE "[ \n]+" " " flat "${output}")
  string(REGEX REPLACE "[ \n]+" " " heading "${ARGN}")
  string(FIND "${flat}" "${heading}" heading_at)
  if(status EQUAL 0)
    string(APPEND failures "${what}: rule ${rule} passed\n")
  elseif(NOT output MATCHES "CMake Error" OR heading_at LESS 0)
    string(APPEND failures "${what}: rule ${rule} failed without naming the rule:\n${output}\n")
  else()
    string(FIND "${output}" "${named}" at)
    if(at LESS 0)
      string(APPEND failures "${what}: rule ${rule} did not name \"${named}\":\n${output}\n")
    endif()
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# One fault planted in the clean tree, checked, and taken out again. The message names the file,
# or the target named after TARGET (a CMake file's fault), which the tree is configured anew for.
function(plant what rule path text)
  cmake_parse_arguments(ARG "" "TARGET" "" ${ARGN})
  set(before "")
  if(EXISTS ${root}/${path})
    file(READ ${root}/${path} before)
  endif()
  put(${path} "${text}")
  set(named "${path}")
  if(ARG_TARGET)
    set(named "target ${ARG_TARGET} ")
    set(targets ${WORK_DIR}/planted)
    configure_tree(${targets})
  endif()
  if(rule MATCHES "/$")
    set(heading "The row of `${rule}`")
  elseif(rule STREQUAL "names")
    set(heading "The engine's module data named")
  else()
    set(heading "and the folders differ")
  endif()
  expect_fault("${what}" ${rule} "${named}" "${heading}")
  if(before)
    file(WRITE ${root}/${path} "${before}")
  else()
    file(REMOVE ${root}/${path})
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

function(expect_clean what)
  foreach(rule IN LISTS VX_TABLE_ROWS ITEMS table names)
    run_rule(${rule} output status)
    if(NOT status EQUAL 0)
      string(APPEND failures "${what}: rule ${rule} failed:\n${output}\n")
    endif()
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

expect_clean("the clean tree")

plant("Qt in a folder below the Qt line" model/ model/Plant.cpp "#include <QString>")
plant("Qt by its module's folder, tab-spaced, in a .ipp" common/ common/Plant.ipp
  "\t#\tinclude\t<QtCore/QString>")
plant("Qt linked below the Qt line" enginedata/ enginedata/CMakeLists.txt [[
add_library(vx_engine_data STATIC Unit.h)
target_link_libraries(vx_engine_data PUBLIC Qt6::Core)]] TARGET vx_engine_data)
plant("Qt linked to the engine by the program's CMake file" engine/ app/CMakeLists.txt [[
add_executable(VXDesign Main.cpp)
target_link_libraries(VXDesign PRIVATE vx::expert vx_engine)
target_link_libraries(vx_engine PUBLIC Qt6::Core)]] TARGET vx_engine)
plant("Qt linked to the engine by the root's CMake file" engine/ CMakeLists.txt
  "${root_cmake}\ntarget_link_libraries(vx_engine PRIVATE Qt6::Core)" TARGET vx_engine)
plant("Qt linked to every target made after it" engine/ engine/CMakeLists.txt [[
link_libraries(Qt6::Core)
add_library(vx_engine STATIC Design.cpp)
target_link_libraries(vx_engine PUBLIC vx_engine_data)]] TARGET vx_engine)
plant("Qt put in the engine's link list" engine/ CMakeLists.txt
  "${root_cmake}\nset_property(TARGET vx_engine APPEND PROPERTY LINK_LIBRARIES Qt6::Core)"
  TARGET vx_engine)
plant("a Qt module the row does not name" pictures/ pictures/Plant.cpp "#include <QWidget>")
plant("the engine including a form's header, spaced" engine/ engine/Plant.cpp
  "#include <vector>\n#  include \"forms/common/FieldTables.h\"")
plant("a form including a report" forms/wizard/ forms/wizard/Plant.h
  "#pragma once\n# include \"reports/ui/Unit.h\"")
plant("an inline file including a floor above" platform/ platform/Plant.inl
  "#include \"model/Unit.h\"")
plant("an include in a file of another kind" shell/designfile/ shell/designfile/Plant.txx
  "#include <QFile>")
plant("one control including another" controls/*/ controls/QSLabel/Plant.cpp
  "#include \"controls/QSBox/Unit.h\"")
plant("the form folders linking each other" forms/common/ forms/common/CMakeLists.txt [[
add_library(vx_forms_common STATIC Unit.h)
target_link_libraries(vx_forms_common PRIVATE vx_expert)]] TARGET vx_forms_common)
plant("a header without its folder" shell/ shell/Plant.cc "#include \"Unit.h\"")
plant("a path from the including file" shell/ shell/Plant.cpp "#include \"../model/Unit.h\"")
plant("a path that steps back out of its folder" engine/ engine/Plant.cpp
  "#include \"engine/../forms/common/FieldTables.h\"")
plant("an include the rule cannot read" reports/print/ reports/print/Plant.cpp
  "#include REPORT_HEADER")
plant("a folder beside the program's" reports/word/ reports/word/Plant.cpp
  "#include \"tests/support/TestEnv.h\"")
plant("a library no row names" app/ app/Plant.cpp "#include <gtest/gtest.h>")
plant("a form reading the results record" names forms/expert/Plant.cpp
  "void f() { float d = basVxDsn::deckout.d; }")
plant("a report naming the profile record" names reports/texts/Plant.cpp
  "auto &r = deckran;")
plant("a window including the engine's data" names shell/Plant.cpp
  "#include \"enginedata/EngineData.h\"")
# The results value's header includes the data's, so a reader can name any of it.
plant("a form naming other module data, qualified" names forms/expert/Plant.cpp
  "#include \"engine/DesignResults.h\"\nbool done = basVxDsn::design_done == \"Y\";")
plant("a form naming module data under a using-directive" names forms/expert/Plant.cpp
  "using namespace basVxDsn;\nfloat w = slab_self;")
plant("a form naming module data through a namespace alias" names forms/expert/Plant.cpp
  "namespace engine = basVxDsn;\nfloat r = engine::react.UDL_tot;")
plant("a file in a folder with no row" table forms/Plant.cpp "int x;")

# The table and the folders change together.
function(with_guide what rule from to named)
  string(REPLACE "${from}" "${to}" changed "${guide_text}")
  if(changed STREQUAL guide_text)
    string(APPEND failures "${what}: the guide has no \"${from}\"\n")
  else()
    file(WRITE ${root}/docs/ARCHITECTURE.md "${changed}")
    expect_fault("${what}" ${rule} "${named}" "${ARGN}")
    file(WRITE ${root}/docs/ARCHITECTURE.md "${guide_text}")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

with_guide("a row naming a folder with no row" engine/ "| `engine/` | `model/`,"
  "| `engine/` | `modle/`," "`modle/`" "does not read")
with_guide("a row naming what the rules do not know" model/ "| `model/` | `enginedata/`,"
  "| `model/` | `enginedata/`, Boost," "\"Boost\"" "does not read")
with_guide("a row whose folder holds nothing" table "| `app/` |"
  "| `reports/charts/` | `engine/` |\n| `app/` |" "`reports/charts/`" "and the folders differ")

expect_clean("the clean tree again")

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
