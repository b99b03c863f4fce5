# The page: the browser driver linked with the game into outwit.js and
# outwit.wasm, the assets and the font packed into outwit.data, and
# index.html around the canvas.
# The desktop's fonts, packed where the desktop finds them, so that texts
# wrap and weigh the same.
set(OUTWIT_WEB_FONTS "/usr/share/fonts/truetype/dejavu" CACHE PATH "The folder of DejaVuSans.ttf and DejaVuSans-Bold.ttf")
add_executable(outwit app/WebGame.cpp)
target_link_libraries(outwit PRIVATE outwit_window)
set_target_properties(outwit PROPERTIES SUFFIX ".js")
set(web_folder "${CMAKE_CURRENT_SOURCE_DIR}/web")
target_link_options(outwit PRIVATE
  "--pre-js=${web_folder}/device.js"
  "--preload-file=${CMAKE_CURRENT_SOURCE_DIR}/assets@/assets"
  "--preload-file=${OUTWIT_WEB_FONTS}/DejaVuSans.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
  "--preload-file=${OUTWIT_WEB_FONTS}/DejaVuSans-Bold.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
  "-lidbfs.js"
  "-sALLOW_MEMORY_GROWTH=1"
  "-sINITIAL_MEMORY=64MB"
  "-sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString"
  "-sEXPORTED_FUNCTIONS=_main,_malloc,_free"
  "-sENVIRONMENT=web")
# The packed data is made by the link: a changed or new asset links again.
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/assets/*")
set_property(TARGET outwit APPEND PROPERTY LINK_DEPENDS "${web_folder}/device.js" ${web_assets})
# The page is plain HTML; emscripten's own page maker is not used (Debian's
# emscripten 3.1.6 fails in its HTML minifier).
add_custom_command(TARGET outwit POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${web_folder}/index.html" "${CMAKE_CURRENT_BINARY_DIR}/index.html")
