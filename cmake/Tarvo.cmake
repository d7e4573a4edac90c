# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers shared by every target of the project.
include(GenerateExportHeader)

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
    target_compile_definitions(${target} PRIVATE TARVO_VERSION="${PROJECT_VERSION}")
endfunction()

# tarvo_add_test(<name> SOURCES ... [LIBS ...])
# One test program run by ctest with Qt offscreen and its own writable base folder.
function(tarvo_add_test name)
    cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${A_SOURCES})
    target_link_libraries(${name} PRIVATE tarvo_testmain ${A_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    set(home ${CMAKE_BINARY_DIR}/testhome/${name})
    file(MAKE_DIRECTORY ${home})
    set_tests_properties(${name} PROPERTIES
        WORKING_DIRECTORY ${home}
        TIMEOUT 900
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TARVO_HOME=${home};LC_ALL=C.UTF-8")
endfunction()
