# Every source below these folders, so that a new file needs no entry in any list.
function(glob_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    list(TRANSFORM patterns REPLACE "^\\./" "")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Lets the target and its users include "<name>/..." from a folder without seeing the folders beside it,
# so that an include that points the wrong way fails to build.
function(expose_folder target name folder)
    set(view ${CMAKE_BINARY_DIR}/include/${target})
    cmake_path(GET name PARENT_PATH parent)
    file(MAKE_DIRECTORY ${view}/${parent})
    file(CREATE_LINK ${folder} ${view}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${view})
endfunction()

# Precompiles the common standard headers, and any further ones given.
function(precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <cstdint> <cstring> <deque> <functional> <list> <map> <memory>
        <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector> ${ARGN})
endfunction()
