# The tests' copy of the page (web/CMakeLists.txt, web-test/): index.html with test-content.js loaded before
# page.js.   cmake -DFROM=web/index.html -DTO=<build>/web-test/index.html -P web/test_page.cmake
file(READ ${FROM} page)
set(at "<script src=\"page.js\"")
string(FIND "${page}" "${at}" where)
if(where EQUAL -1)
  message(FATAL_ERROR "${FROM} has no ${at}: the tests' page cannot load its data package before it")
endif()
string(REPLACE "${at}" "<script src=\"test-content.js\"></script>\n${at}" page "${page}")
file(WRITE ${TO} "${page}")
