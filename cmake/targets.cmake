find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(fmt CONFIG REQUIRED)

# What every file of the project may include, parsed once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/common.cpp CONTENT "")
add_library(gravlin_common STATIC ${PROJECT_BINARY_DIR}/common.cpp)
target_include_directories(gravlin_common PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(gravlin_common PUBLIC GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
target_link_libraries(gravlin_common PUBLIC glm::glm fmt::fmt Threads::Threads)
target_precompile_headers(gravlin_common PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <string> <unordered_map> <unordered_set> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Builds `target` from every source file below `folder`.
function(gravlin_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/common.cpp ${sources})
    target_link_libraries(${target} PUBLIC gravlin_common)
    target_precompile_headers(${target} REUSE_FROM gravlin_common)
endfunction()

# The library of one folder of src/, standing on the lower floors that follow its name.
function(gravlin_floor name)
    add_library(gravlin_${name} STATIC)
    gravlin_sources(gravlin_${name} ${PROJECT_SOURCE_DIR}/src/${name})
    list(TRANSFORM ARGN PREPEND gravlin_)
    target_link_libraries(gravlin_${name} PUBLIC ${ARGN})
endfunction()

# Links a system library without its pkg-config defines and flags, which would invalidate the precompiled header.
function(gravlin_link_packages target)
    foreach(package ${ARGN})
        pkg_check_modules(${package} REQUIRED QUIET ${package})
        target_include_directories(${target} SYSTEM PRIVATE ${${package}_INCLUDE_DIRS})
        target_link_libraries(${target} PRIVATE ${${package}_LINK_LIBRARIES})
    endforeach()
endfunction()
