# How the game links for a web page: starlane.js and starlane.wasm, loaded by the page's own
# shell (web/shell/), which fetches the data packages, mounts IndexedDB at the save folder
# and passes the command line.
set_target_properties(starlane PROPERTIES SUFFIX ".js")
target_link_options(starlane PRIVATE
  # The window loop waits for the browser's next paint in the middle of its loop.
  "SHELL:-s ASYNCIFY=1"
  "SHELL:-s ASYNCIFY_STACK_SIZE=65536"
  "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:-s INITIAL_MEMORY=67108864"
  "SHELL:-s FORCE_FILESYSTEM=1"
  "SHELL:-s ENVIRONMENT=web"
  "SHELL:-s EXIT_RUNTIME=0"
  # SDL's audio and timers call these from its own JavaScript.
  "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/web/cmake/library_funcs.json"
  "SHELL:-s EXPORTED_FUNCTIONS=_main"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS,IDBFS,ENV,addRunDependency,removeRunDependency"
  -lidbfs.js)
