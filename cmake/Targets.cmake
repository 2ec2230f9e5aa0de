# What every target of the project has in common.

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # Without this sloppiness ccache gives up on every file that uses a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wno-missing-field-initializers -Werror)
add_compile_options("$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
add_compile_definitions(QT_NO_KEYWORDS)
add_link_options(LINKER:--as-needed)
include_directories(${PROJECT_SOURCE_DIR})

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")

# solvane_add_precompiled_header(<name> HEADERS <header>... LINK <library>...)
# Compiles the headers once, for all the targets that name it.
function(solvane_add_precompiled_header name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINK")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
endfunction()

set(SOLVANE_COMMON_HEADERS
    <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QLocale> <QObject> <QSize> <QString>
    <QStringList> <QTimer> <QUrl> <QUuid> <QVariant> <QCoroTask>
    <algorithm> <chrono> <functional> <map> <memory> <optional> <span> <stop_token> <variant> <vector>)
solvane_add_precompiled_header(solvane_precompiled HEADERS ${SOLVANE_COMMON_HEADERS} LINK Qt6::Core QCoro6::Coro)

# Gives a target the sources under the folders (by default the current one), its libraries and a precompiled header.
function(solvane_fill_target name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PRECOMPILED" "FOLDERS;SOURCES;PUBLIC;PRIVATE")
    if(NOT arg_FOLDERS AND NOT arg_SOURCES)
        set(arg_FOLDERS .)
    endif()
    foreach(folder IN LISTS arg_FOLDERS)
        cmake_path(ABSOLUTE_PATH folder NORMALIZE)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
        list(APPEND arg_SOURCES ${found})
    endforeach()
    if(NOT arg_PRECOMPILED)
        set(arg_PRECOMPILED solvane_precompiled)
    endif()
    target_sources(${name} PRIVATE ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM ${arg_PRECOMPILED})
endfunction()

# solvane_add_library(<name> [FOLDERS <folder>...] [SOURCES <file>...] [PUBLIC <library>...] [PRIVATE <library>...])
function(solvane_add_library name)
    add_library(${name} STATIC)
    solvane_fill_target(${name} ${ARGN})
endfunction()

# solvane_add_program(<name> ...), with the arguments of solvane_add_library.
function(solvane_add_program name)
    add_executable(${name})
    # A precompiled header fits only code that is compiled like it: as -fPIC, where CMake would choose -fPIE.
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${name} PRIVATE -fPIC)
    # The release preset's linker lays out the window's start by this list, so a new one links the programs anew.
    set_property(TARGET ${name} APPEND
        PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/programs/window/first-frame-symbols.txt)
    solvane_fill_target(${name} ${ARGN})
    solvane_order_libraries(${name})
endfunction()

# At a start, the dynamic loader looks every symbol of every library up in the program's libraries, in the order in
# which the program names them, and stops at the first that has it. Most come from Qt Core and the C and C++ libraries,
# then from Qt's GUI, QML and Quick libraries, which the linker would otherwise name after all of Solvane's own: named
# first, they take a fifth off the loader's work as the window starts. The global --as-needed leaves out those that a
# program does not use.
function(solvane_order_libraries name)
    target_link_options(${name} PRIVATE
        $<TARGET_LINKER_FILE:Qt6::Core> -lc -lstdc++
        $<TARGET_LINKER_FILE:Qt6::Gui> $<TARGET_LINKER_FILE:Qt6::Qml> $<TARGET_LINKER_FILE:Qt6::Quick>)
endfunction()
