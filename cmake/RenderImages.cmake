# render_images(<entries> <names>...): renders the drawings under the calling
# folder's images/ into PNGs at their own and at double size (with the
# SvgToPng tool), and lists them as <file> entries of a resource tree in <entries>.
function(render_images entries)
  set(lines "")
  foreach(name IN LISTS ARGN)
    set(svg ${CMAKE_CURRENT_SOURCE_DIR}/images/${name}.svg)
    set(png images/${name}.png)
    set(png2x images/${name}@2x.png)
    add_custom_command(
      OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${png} ${CMAKE_CURRENT_BINARY_DIR}/${png2x}
      COMMAND SvgToPng ${svg} ${png} ${png2x}
      DEPENDS SvgToPng ${svg}
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      VERBATIM)
    string(APPEND lines "    <file>${png}</file>\n    <file>${png2x}</file>\n")
  endforeach()
  set(${entries} "${lines}" PARENT_SCOPE)
endfunction()
