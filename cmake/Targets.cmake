# The kinds of target that the project is made of.

# A target that does nothing but precompile HEADERS for others.
function(ombrel_add_precompiled_headers name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINK")
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(${name} OBJECT ${source})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

ombrel_add_precompiled_headers(ombrel_pch_plain
    HEADERS <QtCore> <QColor> <QVector3D> <algorithm> <cmath> <functional> <memory> <optional>
    LINK Qt5::Gui)
ombrel_add_precompiled_headers(ombrel_pch_widgets
    HEADERS <QtWidgets> <algorithm> <cmath> <functional> <memory> <optional>
    LINK Qt5::Widgets)

# ombrel_add_library(<name> [PLAIN] SOURCES <.cpp, .h and .ui files> LINK <libraries>)
#
# The static library ombrel_<name> of one folder. A PLAIN one gets no access to Qt Widgets.
function(ombrel_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "PLAIN" "" "SOURCES;LINK")
    set(target ombrel_${name})
    set(forms ${arg_SOURCES})
    list(FILTER forms INCLUDE REGEX "\\.ui$")
    qt5_wrap_ui(form_headers ${forms})

    add_library(${target} STATIC ${arg_SOURCES} ${form_headers})
    target_link_libraries(${target} PUBLIC ${arg_LINK})
    if(forms)
        # Public, because a screen's header derives from its form class.
        target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_BINARY_DIR})
    endif()
    if(arg_PLAIN)
        target_precompile_headers(${target} REUSE_FROM ombrel_pch_plain)
    else()
        target_precompile_headers(${target} REUSE_FROM ombrel_pch_widgets)
    endif()
endfunction()

# ombrel_add_test(<name> [OPENGL] SOURCES <files> LINK <libraries> [ENVIRONMENT <NAME=value>])
#
# The test program <name>_tests. CTest runs each of its cases in a process of its own, without a screen; those
# of an OPENGL program need an X server, which scripts/test provides. ENVIRONMENT sets one more variable.
function(ombrel_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "OPENGL" "ENVIRONMENT" "SOURCES;LINK")
    set(target ${name}_tests)
    add_executable(${target} ${arg_SOURCES})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)
    target_link_libraries(${target} PRIVATE ${arg_LINK} ombrel_test_main ombrel_test_support ombrel_resources)
    target_precompile_headers(${target} REUSE_FROM ombrel_pch_tests)
    set(platform offscreen)
    if(arg_OPENGL)
        set(platform xcb)
    endif()
    set(more)
    if(arg_ENVIRONMENT)
        # A property of its own, because a list would not survive the test discovery.
        string(REGEX REPLACE "^([^=]*)=" "\\1=set:" modification "${arg_ENVIRONMENT}")
        set(more ENVIRONMENT_MODIFICATION ${modification})
    endif()
    gtest_discover_tests(${target} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES PROPERTIES TIMEOUT 600 ENVIRONMENT OMBREL_TEST_PLATFORM=${platform} ${more})
endfunction()
