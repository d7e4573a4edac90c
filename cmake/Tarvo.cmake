# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers shared by every target of the project.
include(GenerateExportHeader)

# Precompiled headers. Parsing Qt's headers is most of the time of a unit, so the standard, Qt and
# GoogleTest headers nearly every unit includes are compiled once per kind, by a small target of
# their own, and every target of that kind takes them (REUSE_FROM):
#   core     Qt Core and the standard library: targets whose Qt is Core (or Gui) only;
#   widgets  core plus QWidget: targets that link Qt Widgets, directly or through a public link
#            of a project library;
#   test     core plus GoogleTest: every test program (tarvo_add_test).
# A target that links no Qt at all gets none. Only headers from outside the project go in: a
# project header there would rebuild everything on each change. The lists are short on purpose:
# every header in them costs every unit of the kind (a bigger file to map, and the templates its
# inline code uses instantiated again), so a header goes in only when most units include it.
# TARVO_PCH=OFF builds without them, to find a unit that misses an include of its own.
option(TARVO_PCH "Precompiled headers for the project's targets" ON)
set(TARVO_PCH_CORE
    <functional> <map> <memory> <vector>
    <QList> <QObject> <QString> <QStringList> <QVariant>)
set(TARVO_PCH_WIDGETS ${TARVO_PCH_CORE} <QWidget>)
# A test program is one unit, nearly always over forms: the widgets its forms and checks use are
# parsed once here, not again in each program.
set(TARVO_PCH_TEST ${TARVO_PCH_CORE} <gtest/gtest.h>
    <QApplication> <QWidget> <QTest> <QToolButton> <QLabel> <QComboBox> <QPushButton> <QLineEdit>)

# tarvo_pch_donor(<kind> LIBS ...): the target that compiles the kind's header once. Its compile
# options must be those of the targets that reuse it: an object library for libraries and plug-ins
# (position-independent code), an executable over the test main for test programs.
# HEADERS names the kind whose header list it compiles (default: its own).
function(tarvo_pch_donor kind)
    cmake_parse_arguments(A "" "HEADERS" "LIBS" ${ARGN})
    if(NOT A_HEADERS)
        set(A_HEADERS ${kind})
    endif()
    string(TOUPPER ${A_HEADERS} upper)
    set(target tarvo_pch_${kind})
    set(anchor ${CMAKE_BINARY_DIR}/generated/tarvo_pch_${kind}.cpp)
    file(CONFIGURE OUTPUT ${anchor} CONTENT "// Generated: builds the precompiled header of its kind.\n")
    if(kind STREQUAL "test")
        add_executable(${target} ${anchor})
    else()
        add_library(${target} OBJECT ${anchor})
    endif()
    target_link_libraries(${target} PRIVATE ${A_LIBS})
    target_precompile_headers(${target} PRIVATE ${TARVO_PCH_${upper}})
    tarvo_pch_options(${target} ${kind})
endfunction()

# Options a target of the kind needs to use the header. Qt Test gives every target its own folders
# (for QFINDTESTDATA, which the tests do not use): a header built in one folder would be refused in
# every other, so they are left undefined.
function(tarvo_pch_options target kind)
    if(kind STREQUAL "test")
        target_compile_options(${target} PRIVATE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
        tarvo_test_code_options(${target})
    endif()
endfunction()

# Test programs' own code is compiled at TARVO_TEST_OPT (the libraries they test keep the build
# type's level): most of a test unit's time is spent optimising the code GoogleTest's macros expand
# to, which runs once. The precompiled header of the kind is built the same way.
set(TARVO_TEST_OPT -O0 CACHE STRING "Optimisation of the test programs' own code")
function(tarvo_test_code_options target)
    target_compile_options(${target} PRIVATE ${TARVO_TEST_OPT})
endfunction()

if(TARVO_PCH)
    tarvo_pch_donor(core LIBS Qt6::Core)
    tarvo_pch_donor(widgets LIBS Qt6::Widgets)
endif()

# The Qt a target reaches through its links: none, core or widgets. Project libraries record what
# they pass on to their users (TARVO_QT_INTERFACE).
function(tarvo_qt_reach out)
    set(rank 0)
    foreach(lib ${ARGN})
        set(r 0)
        if(lib STREQUAL "Qt6::Widgets")
            set(r 2)
        elseif(lib MATCHES "^Qt6::")
            set(r 1)
        elseif(TARGET ${lib})
            get_target_property(passed ${lib} TARVO_QT_INTERFACE)
            if(passed STREQUAL "widgets")
                set(r 2)
            elseif(passed STREQUAL "core")
                set(r 1)
            endif()
        endif()
        if(r GREATER rank)
            set(rank ${r})
        endif()
    endforeach()
    set(kinds none core widgets)
    list(GET kinds ${rank} kind)
    set(${out} ${kind} PARENT_SCOPE)
endfunction()

# tarvo_precompile(<target> <kind>): the target takes the precompiled header of the kind (none: no
# header). A header that cannot be used is reported (-Winvalid-pch) but stops no build.
function(tarvo_precompile target kind)
    if(NOT TARVO_PCH OR kind STREQUAL "none")
        return()
    endif()
    target_precompile_headers(${target} REUSE_FROM tarvo_pch_${kind})
    tarvo_pch_options(${target} ${kind})
    target_compile_options(${target} PRIVATE -Winvalid-pch -Wno-error=invalid-pch)
endfunction()

# A product target's units compile in batches: most of a unit's time goes to the project headers
# it shares with its neighbours. OFF compiles each unit on its own (quicker to rebuild one changed
# file). A unit whose file-local names clash with a neighbour's is kept apart with tarvo_unit_apart.
option(TARVO_UNITY "Compile a product target's units in batches" ON)
set(TARVO_UNITY_BATCH 8 CACHE STRING "Units per batch of a product target")

# tarvo_unit_apart(<target> <source> ...): these sources of the target (paths from the top of the
# tree) compile on their own, outside its batches. The list is kept in cmake/UnitsApart.cmake.
function(tarvo_unit_apart target)
    list(TRANSFORM ARGN PREPEND ${CMAKE_SOURCE_DIR}/)
    set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

function(tarvo_unity target)
    if(TARVO_UNITY)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
                              UNITY_BUILD_BATCH_SIZE ${TARVO_UNITY_BATCH})
        # A batch is one unit: a class of one file with a field of another file's file-local type
        # is then reported, though neither leaves its file.
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
endfunction()

# tarvo_add_library(<target> SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# A shared library with its own export header <target>_export.h (macro <TARGET>_EXPORT)
# and the version marker of the project.
function(tarvo_add_library target)
    cmake_parse_arguments(A "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
    add_library(${target} SHARED ${A_SOURCES})
    generate_export_header(${target}
        BASE_NAME ${target}
        EXPORT_FILE_NAME ${CMAKE_CURRENT_BINARY_DIR}/${target}_export.h)
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
    target_link_libraries(${target} PUBLIC ${A_PUBLIC_LIBS} PRIVATE ${A_PRIVATE_LIBS})
    tarvo_version_marker(${target})
    tarvo_qt_reach(passed ${A_PUBLIC_LIBS})
    tarvo_qt_reach(kind ${A_PUBLIC_LIBS} ${A_PRIVATE_LIBS})
    set_target_properties(${target} PROPERTIES TARVO_QT_INTERFACE ${passed})
    tarvo_precompile(${target} ${kind})
    tarvo_unity(${target})
endfunction()

# tarvo_add_module(<target> SOURCES ... [LIBS ...])
# A library loaded by name at run time: no "lib" prefix, only _RejestrujModul exported.
function(tarvo_add_module target)
    cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${target} MODULE ${A_SOURCES})
    set_target_properties(${target} PROPERTIES PREFIX "")
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/core)
    target_link_libraries(${target} PRIVATE ${A_LIBS})
    # Nothing but the registration export leaves the library, not even inlined template code.
    target_link_options(${target} PRIVATE "LINKER:--version-script=${CMAKE_SOURCE_DIR}/cmake/module.map")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/module.map)
    tarvo_version_marker(${target})
    tarvo_qt_reach(kind ${A_LIBS})
    tarvo_precompile(${target} ${kind})
    tarvo_unity(${target})
endfunction()

# The program's version, compiled into each binary and readable from the file.
function(tarvo_version_marker target)
    set(marker ${CMAKE_BINARY_DIR}/generated/tarvo_version_marker.cpp)
    if(NOT EXISTS ${marker})
        file(WRITE ${marker}
            "// Generated: version marker of the binary.\n"
            "extern \"C\" __attribute__((used, visibility(\"hidden\"))) const char tarvo_version_marker[] =\n"
            "    \"@(#)TARVO_VERSION=${PROJECT_VERSION}\";\n")
    endif()
    target_sources(${target} PRIVATE ${marker})
    # A few lines without includes: the precompiled header would only slow it down.
    set_source_files_properties(${marker} TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    target_compile_definitions(${target} PRIVATE TARVO_VERSION="${PROJECT_VERSION}")
endfunction()

# A test program's units are compiled as one: most of a test unit's time goes to the headers it
# shares with the program's other units. OFF compiles each unit on its own (quicker to rebuild one
# changed test file). A unit whose file-local helpers share names with another unit's is kept apart
# with tarvo_test_apart.
option(TARVO_TEST_UNITY "Compile each test program's units as one" ON)

# tarvo_test_apart(<source> ...): these test sources compile on their own, outside their program's
# combined unit (file-local helpers of the same names as another source's of the program).
function(tarvo_test_apart)
    set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# The time limit of each test, in seconds: a test that hangs fails with its name instead of holding
# the run. Every test of the build has one (test_timeouts checks it); a test's own limit is never
# above this one.
set(TARVO_TEST_TIMEOUT 300 CACHE STRING "Time limit of each test, in seconds")

# tarvo_test_names(<out> <source>): GoogleTest filter patterns of the tests a source defines (TEST,
# TEST_F: `Suite.Name`; TEST_P: `*/Suite.Name/*`), read from its text.
function(tarvo_test_names out source)
    file(READ ${source} text)
    # A test added to the source changes the filters: the build configures again.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    # List separators and brackets in the text would split or join CMake list items.
    string(REPLACE ";" " " text "${text}")
    string(REPLACE "[" " " text "${text}")
    string(REPLACE "]" " " text "${text}")
    set(space "[ \t\r\n]*")
    set(id "[A-Za-z_][A-Za-z0-9_]*")
    string(REGEX MATCHALL "(^|[^A-Za-z0-9_])TEST(_F|_P)?${space}\\(${space}${id}${space},${space}${id}" found "${text}")
    set(names "")
    foreach(match IN LISTS found)
        string(REGEX MATCH "TEST(_F|_P)?${space}\\(${space}(${id})${space},${space}(${id})" parts "${match}")
        if(CMAKE_MATCH_1 STREQUAL "_P")
            list(APPEND names "*/${CMAKE_MATCH_2}.${CMAKE_MATCH_3}/*")
        else()
            list(APPEND names "${CMAKE_MATCH_2}.${CMAKE_MATCH_3}")
        endif()
    endforeach()
    set(${out} ${names} PARENT_SCOPE)
endfunction()

# tarvo_test_entry(<entry> <program> <capability> [ARGS ...]): one ctest entry running the program
# (with ARGS) with Qt offscreen, its own writable base folder and its own engine lock folder,
# labelled with its folder's LABELS and, given a capability (sub-folder), with `<label>.<capability>`.
function(tarvo_test_entry entry program capability)
    add_test(NAME ${entry} COMMAND ${program} ${ARGN})
    set(home ${CMAKE_BINARY_DIR}/testhome/${entry})
    file(MAKE_DIRECTORY ${home})
    # The embedded engine's shared lock files apart from every other program on the machine: a test killed
    # inside the engine can leave a shared mutex held and would stall every later embedded attachment.
    set(fblock ${CMAKE_BINARY_DIR}/fblock/${entry})
    file(MAKE_DIRECTORY ${fblock})
    set_tests_properties(${entry} PROPERTIES
        WORKING_DIRECTORY ${home}
        TIMEOUT ${TARVO_TEST_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TARVO_HOME=${home};LC_ALL=C.UTF-8;FIREBIRD_LOCK=${fblock}")
    # ctest does not give a folder's LABELS to the tests whose properties are set, so they are named.
    get_property(labels DIRECTORY PROPERTY LABELS)
    if(labels AND capability)
        list(APPEND labels ${labels}.${capability})
    endif()
    if(labels)
        set_tests_properties(${entry} PROPERTIES LABELS "${labels}")
    endif()
endfunction()

set(TARVO_TEST_SEED 1 CACHE STRING "The seed of the order the test programs run whole in")

# tarvo_add_test(<name> SOURCES ... [LIBS ...])
# One test program, run by ctest per capability: a folder's LABELS (`pkgDoc`, `platform.fb`) label
# its tests; a source in a sub-folder of it (`approval/tst_x.cpp`) is of the capability
# `<label>.<sub-folder>` (`pkgDoc.approval`). A program whose sources are of one capability is one
# ctest entry, named as the program; one of several capabilities is an entry per capability,
# `<name>.<sub-folder>`, running only the tests of its sources (a filter by their names), so
# `ctest -L pkgDoc.approval` runs exactly those tests.
function(tarvo_add_test name)
    cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${A_SOURCES})
    target_link_libraries(${name} PRIVATE tarvo_testmain ${A_LIBS})
    tarvo_precompile(${name} test)
    if(NOT TARVO_PCH)
        tarvo_test_code_options(${name})
    endif()
    # A test includes its own .moc, which leaves the generated moc unit empty: loading the shared
    # header would be nearly all of its cost.
    set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
                 PROPERTY SKIP_PRECOMPILE_HEADERS ON)
    if(TARVO_TEST_UNITY)
        # The program's units compile as one (see TARVO_TEST_UNITY). GCC then takes each source for
        # an included file and warns of every test derived from a fixture in an anonymous namespace;
        # the fixtures are file-local on purpose.
        set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE 0)
        target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
    endif()

    # The capabilities of the sources (a sub-folder of this folder, "." for the folder itself or a
    # source from elsewhere) and the tests of each.
    set(groups "")
    foreach(source IN LISTS A_SOURCES)
        if(NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        get_filename_component(path ${source} ABSOLUTE)
        file(RELATIVE_PATH relative ${CMAKE_CURRENT_SOURCE_DIR} ${path})
        set(group ".")
        if(relative MATCHES "^([^./][^/]*)/")
            set(group ${CMAKE_MATCH_1})
        endif()
        tarvo_test_names(names ${path})
        if(names)
            list(APPEND groups ${group})
            list(APPEND tests_${group} ${names})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES groups)
    list(LENGTH groups count)
    # Every program also passes run whole in a random order (a suite that leaves rows, templates or
    # files behind, or needs another's, fails there): a program of one entry is that entry, shuffled;
    # one split by capability gets an entry more, `<name>.whole`. The seed is fixed (TARVO_TEST_SEED)
    # so that a run is repeatable; another seed, or 0 (from the clock), tries other orders.
    # The programs of TARVO_TESTS_IN_ORDER run whole in their own order, those of
    # TARVO_TESTS_NOT_WHOLE only per capability (tests/CMakeLists.txt lists both).
    set(order --gtest_shuffle --gtest_random_seed=${TARVO_TEST_SEED})
    if(name IN_LIST TARVO_TESTS_IN_ORDER)
        set(order "")
    endif()
    if(count LESS_EQUAL 1)
        set(capability "")
        if(groups AND NOT groups STREQUAL ".")
            set(capability ${groups})
        endif()
        tarvo_test_entry(${name} ${name} "${capability}" ${order})
        return()
    endif()
    if(NOT name IN_LIST TARVO_TESTS_NOT_WHOLE)
        tarvo_test_entry(${name}.whole ${name} "" ${order})
        set_property(TEST ${name}.whole APPEND PROPERTY LABELS whole)
    endif()
    foreach(group IN LISTS groups)
        set(entry ${name}.${group})
        set(capability ${group})
        if(group STREQUAL ".")
            set(entry ${name})
            set(capability "")
        endif()
        list(JOIN tests_${group} ":" filter)
        tarvo_test_split(${entry} ${name} "${capability}" ${filter})
    endforeach()
endfunction()

# tarvo_test_split(<entry> <program> <capability> <gtest filter>): the entry of a program run per
# capability, running the tests of the filter; test_capabilities checks the program's entries cover
# each of its tests once.
function(tarvo_test_split entry program capability filter)
    tarvo_test_entry(${entry} ${program} "${capability}" --gtest_filter=${filter})
    set_property(GLOBAL APPEND_STRING PROPERTY TARVO_TEST_SPLITS "$<TARGET_FILE:${program}> ${filter}\n")
    # A filter that selects nothing runs no test and would pass.
    set_tests_properties(${entry} PROPERTIES FAIL_REGULAR_EXPRESSION "\\[  PASSED  \\] 0 tests")
endfunction()

# tarvo_export_all(<target> <kind>): an internal shared library whose classes carry no export macros
# exports every symbol, and takes the precompiled header of the kind compiled with the same
# visibility (a header compiled hidden makes every public type with a field of a header's type a
# warning), made once on first use.
function(tarvo_export_all target kind)
    set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET default VISIBILITY_INLINES_HIDDEN OFF)
    if(NOT TARVO_PCH OR kind STREQUAL "none")
        return()
    endif()
    if(NOT TARGET tarvo_pch_${kind}_visible)
        set(qtlib Qt6::Core)
        if(kind STREQUAL "widgets")
            set(qtlib Qt6::Widgets)
        endif()
        tarvo_pch_donor(${kind}_visible HEADERS ${kind} LIBS ${qtlib})
        set_target_properties(tarvo_pch_${kind}_visible PROPERTIES
            CXX_VISIBILITY_PRESET default VISIBILITY_INLINES_HIDDEN OFF)
    endif()
    tarvo_precompile(${target} ${kind}_visible)
endfunction()

# tarvo_add_plugin_classes(<target> SOURCES ... [INCLUDE_DIRS ...] [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# A plug-in's classes as one internal shared library beside the program (lib<target>.so in bin/,
# found through $ORIGIN): the plug-in and its test programs link it, so no test program carries its
# own copy of the plug-in. It is never loaded as a plug-in and exports every symbol;
# test_layers lets only its own plug-in (and test programs) link it.
function(tarvo_add_plugin_classes target)
    cmake_parse_arguments(A "" "" "SOURCES;INCLUDE_DIRS;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
    add_library(${target} SHARED ${A_SOURCES})
    set_target_properties(${target} PROPERTIES TARVO_PLUGIN_CLASSES ON)
    target_include_directories(${target} PUBLIC ${A_INCLUDE_DIRS})
    target_link_libraries(${target} PUBLIC ${A_PUBLIC_LIBS} PRIVATE ${A_PRIVATE_LIBS})
    tarvo_version_marker(${target})
    tarvo_qt_reach(passed ${A_PUBLIC_LIBS})
    tarvo_qt_reach(kind ${A_PUBLIC_LIBS} ${A_PRIVATE_LIBS})
    set_target_properties(${target} PROPERTIES TARVO_QT_INTERFACE ${passed})
    tarvo_export_all(${target} ${kind})
    tarvo_unity(${target})
endfunction()

# moc reads every header a class's header includes, for the macros in them; the compiler's own
# folders (the standard library, /usr/include) hold none that changes its output, yet reading them
# was most of its time. tarvo_quick_moc() (at the end of the top CMakeLists.txt) gives every AUTOMOC
# target a moc that leaves those folders out: the output was the same for every class of the tree.
# TARVO_QUICK_MOC=OFF runs moc as Qt installs it.
option(TARVO_QUICK_MOC "Run moc without the compiler's own include folders" ON)

function(tarvo_moc_targets out dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub IN LISTS subdirs)
        tarvo_moc_targets(more ${sub})
        list(APPEND targets ${more})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(tarvo_quick_moc)
    if(NOT TARVO_QUICK_MOC)
        return()
    endif()
    get_target_property(moc Qt6::moc IMPORTED_LOCATION)
    if(NOT moc)
        get_target_property(configs Qt6::moc IMPORTED_CONFIGURATIONS)
        list(GET configs 0 config)
        get_target_property(moc Qt6::moc IMPORTED_LOCATION_${config})
    endif()
    set(skip "")
    foreach(dir IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
        string(APPEND skip "        \"-I${dir}\") ;;\n")
    endforeach()
    set(wrapper ${CMAKE_BINARY_DIR}/generated/tarvo-moc)
    file(CONFIGURE OUTPUT ${wrapper} @ONLY CONTENT [[#!/bin/sh
# Generated (TARVO_QUICK_MOC): moc without the compiler's own include folders.
for a do
    shift
    case "$a" in
@skip@        *) set -- "$@" "$a" ;;
    esac
done
exec "@moc@" "$@"
]])
    file(CHMOD ${wrapper} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    tarvo_moc_targets(targets ${CMAKE_SOURCE_DIR})
    foreach(target IN LISTS targets)
        get_target_property(automoc ${target} AUTOMOC)
        if(automoc)
            set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${wrapper})
        endif()
    endforeach()
endfunction()
