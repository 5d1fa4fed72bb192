# place_journal_plugin(<target>): links the journal plug-in into "Plugins"
# beside the target's program, where the plug-ins look for it. Programs that
# share a folder share the link.
function(place_journal_plugin target)
  get_target_property(folder ${target} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT folder)
    get_target_property(folder ${target} BINARY_DIR)
  endif()
  string(MD5 folderId "${folder}")
  set(placement journal_plugin_${folderId})
  if(NOT TARGET ${placement})
    set(link "${folder}/Plugins/JournalPlugIn${CMAKE_SHARED_MODULE_SUFFIX}")
    add_custom_command(OUTPUT "${link}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}/Plugins"
      COMMAND ${CMAKE_COMMAND} -E create_symlink "$<TARGET_FILE:JournalPlugIn>" "${link}"
      DEPENDS JournalPlugIn
      VERBATIM)
    add_custom_target(${placement} DEPENDS "${link}")
  endif()
  add_dependencies(${target} ${placement})
endfunction()
