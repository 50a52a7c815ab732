# Fails when a header or source includes a header of a higher layer.
#
#   cmake -DROOT=<project dir> -P LayerCheck.cmake
#
# Layers point down: platform → core → vector → curve and collection (one
# layer: curves return point lists, lists are made of segments) → shape → mesh;
# the text utilities stand beside geometry, on the platform layer. A file's
# layer is the folder below include/ostrel/ or src/ it lives in; a file outside
# the folders named here (the umbrella header) is not checked.

if(NOT ROOT)
  message(FATAL_ERROR "LayerCheck.cmake: pass -DROOT=<project dir>")
endif()

set(platform_may platform)
set(core_may ${platform_may} math/core)
set(vector_may ${core_may} math/vector)
set(curve_may ${vector_may} math/curve math/collection)
set(shape_may ${curve_may} math/shape)
set(mesh_may ${shape_may} math/mesh)
set(text_may platform text)

set(layers platform math/core math/vector math/curve math/collection math/shape math/mesh text)
set(allowed_platform ${platform_may})
set(allowed_math/core ${core_may})
set(allowed_math/vector ${vector_may})
set(allowed_math/curve ${curve_may})
set(allowed_math/collection ${curve_may})
set(allowed_math/shape ${shape_may})
set(allowed_math/mesh ${mesh_may})
set(allowed_text ${text_may})

# The layer of a path relative to include/ostrel/ or src/, or "" for none.
function(layer_of relative out)
  set(found "")
  foreach(layer IN LISTS layers)
    string(LENGTH "${layer}/" length)
    string(SUBSTRING "${relative}" 0 ${length} head)
    if(head STREQUAL "${layer}/")
      set(found ${layer})
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(violations 0)
set(checked 0)
foreach(base IN ITEMS include/ostrel src)
  file(GLOB_RECURSE files RELATIVE ${ROOT}/${base} ${ROOT}/${base}/*.h ${ROOT}/${base}/*.cpp)
  foreach(relative IN LISTS files)
    layer_of("${relative}" layer)
    if(layer STREQUAL "")
      continue()
    endif()
    math(EXPR checked "${checked} + 1")
    file(STRINGS ${ROOT}/${base}/${relative} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"ostrel/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"ostrel/([^\"]*)\".*$" "\\1" target "${line}")
      layer_of("${target}" target_layer)
      if(target_layer STREQUAL "")
        continue()
      endif()
      list(FIND allowed_${layer} ${target_layer} index)
      if(index EQUAL -1)
        message(SEND_ERROR "${base}/${relative} (${layer}) includes ostrel/${target} (${target_layer})")
        math(EXPR violations "${violations} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "LayerCheck.cmake: no files under ${ROOT}/include/ostrel or ${ROOT}/src")
endif()
if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) of a higher layer")
endif()
message(STATUS "${checked} files keep to their layers")
