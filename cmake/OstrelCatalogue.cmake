# ostrel_add_catalogue(<target> FILES <data.tsv>... TABLE_NAMESPACE <namespace> [TABLE_HEADER <name.h>])
#
# Generates a host's text catalogues at build time: one header of named
# constants per data file (ostrel/catalogue/<stem>.h) and a look-up table
# header (ostrel/catalogue/<TABLE_HEADER>, default CatalogueTable.h) defining
# <namespace>::CatalogueTable, all in a folder of the build tree that is added
# to <target>'s include path. The files are checked against the catalogues the
# library was built with: a name or header name that is already taken is
# refused with file and line, like any other fault of the data.
function(ostrel_add_catalogue target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TABLE_NAMESPACE;TABLE_HEADER" "FILES")
  if(NOT arg_FILES OR NOT arg_TABLE_NAMESPACE)
    message(FATAL_ERROR "ostrel_add_catalogue(${target}): FILES and TABLE_NAMESPACE are required")
  endif()
  if(NOT arg_TABLE_HEADER)
    set(arg_TABLE_HEADER CatalogueTable.h)
  endif()
  get_property(references GLOBAL PROPERTY OSTREL_CATALOGUE_REFERENCES)
  set(include ${CMAKE_CURRENT_BINARY_DIR}/ostrel_catalogue/${target})
  set(dir ${include}/ostrel/catalogue)
  set(outputs ${dir}/${arg_TABLE_HEADER})
  set(inputs "")
  foreach(file IN LISTS arg_FILES)
    get_filename_component(file "${file}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(stem "${file}" NAME_WLE)
    list(APPEND inputs ${file})
    list(APPEND outputs ${dir}/${stem}.h)
  endforeach()
  set(reference_arguments "")
  foreach(file IN LISTS references)
    list(APPEND reference_arguments --reference ${file})
  endforeach()
  # The generator as a file (an installed program) and, inside the library's own build, as a target.
  set(generator $<TARGET_FILE:Ostrel::CatalogueGenerator>)
  get_target_property(built Ostrel::CatalogueGenerator ALIASED_TARGET)
  if(built)
    list(APPEND generator ${built})
  endif()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND Ostrel::CatalogueGenerator --header-dir ${dir} --table ${dir}/${arg_TABLE_HEADER}
            --table-namespace ${arg_TABLE_NAMESPACE} ${reference_arguments} ${inputs}
    DEPENDS ${generator} ${inputs} ${references}
    COMMENT "Generating the text catalogues of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${outputs})
  target_include_directories(${target} PRIVATE ${include})
endfunction()
