# The page: the browser driver (app/web) linked with the game into outwit.js and
# outwit.wasm, the assets and the fonts packed into outwit.data, and then
# the site folder (web/package.py) that the server sends: those three, the
# page and its script, the manifest, the icons and the offline worker, each
# also compressed.
# The desktop's fonts, cut down to what the game can show (web/fonts.py), at
# the path where the desktop finds them, so that texts wrap and weigh the same.
set(OUTWIT_WEB_FONTS "/usr/share/fonts/truetype/dejavu" CACHE PATH "The folder of DejaVuSans.ttf and DejaVuSans-Bold.ttf")
# Debian's python, beside which python3-fonttools and python3-brotli are
# installed (another python first on PATH would not see them).
find_program(OUTWIT_WEB_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(web_folder "${CMAKE_CURRENT_SOURCE_DIR}/web")
set(web_fonts "${CMAKE_CURRENT_BINARY_DIR}/web-fonts")
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/assets/*")
file(GLOB_RECURSE web_texts CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/assets/*.json")
add_custom_command(
  OUTPUT "${web_fonts}/DejaVuSans.ttf" "${web_fonts}/DejaVuSans-Bold.ttf"
  COMMAND "${OUTWIT_WEB_PYTHON}" "${web_folder}/fonts.py" "${CMAKE_CURRENT_SOURCE_DIR}/assets" "${web_fonts}"
          "${OUTWIT_WEB_FONTS}/DejaVuSans.ttf" "${OUTWIT_WEB_FONTS}/DejaVuSans-Bold.ttf"
  DEPENDS "${web_folder}/fonts.py" ${web_texts}
  COMMENT "The page's fonts, cut down to the game's characters")
add_custom_target(outwit_web_fonts DEPENDS "${web_fonts}/DejaVuSans.ttf" "${web_fonts}/DejaVuSans-Bold.ttf")

file(GLOB page_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/app/web/*.cpp")
add_executable(outwit ${page_sources})
add_dependencies(outwit outwit_web_fonts)
target_link_libraries(outwit PRIVATE outwit_window)
set_target_properties(outwit PROPERTIES SUFFIX ".js")
target_link_options(outwit PRIVATE
  "--pre-js=${web_folder}/device.js"
  "--preload-file=${CMAKE_CURRENT_SOURCE_DIR}/assets@/assets"
  "--preload-file=${web_fonts}/DejaVuSans.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
  "--preload-file=${web_fonts}/DejaVuSans-Bold.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
  "-lidbfs.js"
  "-sALLOW_MEMORY_GROWTH=1"
  "-sINITIAL_MEMORY=64MB"
  "-sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString"
  "-sEXPORTED_FUNCTIONS=_main,_malloc,_free"
  "-sENVIRONMENT=web")
# The packed data is made by the link: a changed or new asset links again.
set_property(TARGET outwit APPEND PROPERTY LINK_DEPENDS "${web_folder}/device.js" ${web_assets}
  "${web_fonts}/DejaVuSans.ttf" "${web_fonts}/DejaVuSans-Bold.ttf")
# The page is plain HTML; emscripten's own page maker is not used (Debian's
# emscripten 3.1.6 fails in its HTML minifier). The site folder is made
# after every link, and again when a file of the page changes.
file(GLOB web_page_files CONFIGURE_DEPENDS "${web_folder}/*.html" "${web_folder}/*.js" "${web_folder}/*.webmanifest"
  "${web_folder}/*.py" "${web_folder}/icons/*.png")
add_custom_target(outwit_site ALL
  COMMAND "${OUTWIT_WEB_PYTHON}" "${web_folder}/package.py" "${CMAKE_CURRENT_BINARY_DIR}" "${web_folder}" "${CMAKE_CURRENT_BINARY_DIR}/site"
  DEPENDS ${web_page_files}
  COMMENT "The page's site folder")
add_dependencies(outwit_site outwit)
