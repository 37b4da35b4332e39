# Run by CTest before the tests: lists the tests of one GoogleTest program and writes one CTest entry
# per suite into LP_ENTRIES_FILE, so a suite's tests share one process (its start, the engine's start
# and a suite's private server are paid once). Tests matching LP_OWN_ENTRY (a regular expression over
# "Suite.Test") get entries of their own, so the longest ones spread over the cores.
#
# Input: LP_PROGRAM, LP_ENTRIES_FILE, LP_OWN_ENTRY, LP_LONG (tests that weigh 100 in the start order
# instead of 1), LP_PROPERTIES (the entries' properties, written out as given).

execute_process(COMMAND "${LP_PROGRAM}" --gtest_list_tests
                OUTPUT_VARIABLE _out ERROR_VARIABLE _err RESULT_VARIABLE _rc TIMEOUT 120)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "${LP_PROGRAM} --gtest_list_tests failed (${_rc}):\n${_out}\n${_err}")
endif()

set(_entries "")

function(_lp_bracket out text)
  set(${out} "[==[${text}]==]" PARENT_SCOPE)
endfunction()

function(_lp_add name filter cost)
  _lp_bracket(_n "${name}")
  _lp_bracket(_p "${LP_PROGRAM}")
  _lp_bracket(_f "--gtest_filter=${filter}")
  set(_e "${_entries}add_test(${_n} ${_p} ${_f})\n")
  string(APPEND _e "set_tests_properties(${_n} PROPERTIES ${LP_PROPERTIES} COST ${cost})\n")
  set(_entries "${_e}" PARENT_SCOPE)
endfunction()

function(_lp_flush suite tests)
  if(suite STREQUAL "")
    return()
  endif()
  set(_own "")
  set(_cost 0)
  foreach(_t IN LISTS tests)
    if(_t MATCHES "${LP_OWN_ENTRY}")
      list(APPEND _own "${_t}")
      _lp_add("${_t}" "${_t}" 1000)
    elseif(_t MATCHES "${LP_LONG}")
      math(EXPR _cost "${_cost} + 100")
    else()
      math(EXPR _cost "${_cost} + 1")
    endif()
  endforeach()
  if(_cost GREATER 0)
    set(_filter "${suite}.*")
    if(_own)
      list(JOIN _own ":" _skip)
      string(APPEND _filter "-${_skip}")
    endif()
    _lp_add("${suite}" "${_filter}" ${_cost})
  endif()
  set(_entries "${_entries}" PARENT_SCOPE)
endfunction()

string(REPLACE "\n" ";" _lines "${_out}")
set(_suite "")
set(_tests "")
foreach(_line IN LISTS _lines)
  if(_line MATCHES "^([^ ]+)\\.( .*)?$")
    _lp_flush("${_suite}" "${_tests}")
    set(_suite "${CMAKE_MATCH_1}")
    set(_tests "")
  elseif(_line MATCHES "^  ([^ ]+)")
    list(APPEND _tests "${_suite}.${CMAKE_MATCH_1}")
  endif()
endforeach()
_lp_flush("${_suite}" "${_tests}")

file(WRITE "${LP_ENTRIES_FILE}" "${_entries}")
