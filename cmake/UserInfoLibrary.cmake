# add_userinfo_library(<name> STATIC|INTERFACE [<sources>...])
# A library of ours: its headers are included by their path from the
# source root, and other targets link it as userinfo::<name>, so that a
# misspelt name fails when the build is configured instead of becoming a
# plain linker flag.
function(add_userinfo_library name kind)
  add_library(${name} ${kind} ${ARGN})
  if(kind STREQUAL "INTERFACE")
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
  else()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  endif()
  add_library(userinfo::${name} ALIAS ${name})
endfunction()
