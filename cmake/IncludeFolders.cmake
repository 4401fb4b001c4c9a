# Gives `target` an include root of its own in the build tree that holds the named source folders
# (as links) and nothing else, so that its users include "folder/File.h" from those folders only: a
# folder's library exposes its own headers, not its neighbours'.
function(kilu_include_folders target scope)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root})
  foreach(folder ${ARGN})
    get_filename_component(name ${folder} NAME)
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()
