# The desktop layer in layers, each file including only its own layer and
# those below (run as a test: cmake -DSOURCE_DIR=<project> -P this file).
#   1 controls: the controls, the focus among them, the picture box, colours
#     and string tables, what is drawn unseen ahead of use; a window is
#     known only as a ControlHost
#   2 form: the window, its registry and the run's queued keys and boxes
#   3 services: message boxes, dialogs, help, printing, clipboard, screen,
#     background work, and the Program that bundles them
# A file of platform/ that no layer names fails the check too.
set(layer_1 "^(Colours|StringTables|ControlHost|Controls[A-Za-z]*|Focus|Picture|Unseen)$")
set(layer_2 "^(Form|PreparedWindows|Runtime|RegistryWindows|Placement|ProgramEnd)$")
set(layer_3 "^(Services|IniRegistry|QtMessageService|Print|Clipboard|Links|BackgroundWork|GraphReadout|WorkingMemory|NumericKeys|Program)$")

function(layer_of stem out)
  foreach(n 1 2 3)
    if(stem MATCHES "${layer_${n}}")
      set(${out} ${n} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} 0 PARENT_SCOPE)
endfunction()

file(GLOB files "${SOURCE_DIR}/platform/*.h" "${SOURCE_DIR}/platform/*.cpp")
set(faults 0)
foreach(file IN LISTS files)
  get_filename_component(stem "${file}" NAME_WE)
  layer_of("${stem}" own)
  if(own EQUAL 0)
    message(SEND_ERROR "platform/${stem}: in no layer (name it in cmake/PlatformLayers.cmake)")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  file(STRINGS "${file}" includes REGEX "^#include \"platform/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"platform/([^\".]*)\\.h\".*" "\\1" used "${line}")
    layer_of("${used}" theirs)
    if(theirs GREATER own)
      get_filename_component(name "${file}" NAME)
      message(SEND_ERROR "platform/${name} (layer ${own}) includes platform/${used}.h (layer ${theirs})")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) against the layers of platform/")
endif()
