# Tests of the window's actions: mining, sending, the network tab, and one
# exchange with a node running as a separate program.
add_library(test_actions_helpers STATIC test_actions_helpers.cpp test_actions_helpers.h)
target_link_libraries(test_actions_helpers PUBLIC app Qt5::Test)
set_target_properties(test_actions_helpers PROPERTIES AUTOMOC ON)

add_executable(actions_test_peer test_peer.cpp)
target_link_libraries(actions_test_peer PRIVATE network ledger wallet)

foreach(test_akcji test_actions_mining test_sending test_network_tab test_actions_e2e)
  add_executable(${test_akcji} ${test_akcji}.cpp)
  target_link_libraries(${test_akcji} PRIVATE test_actions_helpers)
  set_target_properties(${test_akcji} PROPERTIES AUTOMOC ON)
  add_test(NAME app.${test_akcji} COMMAND ${test_akcji})
  set_tests_properties(app.${test_akcji} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
endforeach()

target_compile_definitions(test_actions_e2e PRIVATE KB_PROGRAM_WEZLA="$<TARGET_FILE:actions_test_peer>")
add_dependencies(test_actions_e2e actions_test_peer)
