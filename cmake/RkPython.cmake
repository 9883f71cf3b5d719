# The Python interpreter that the build and the tests run the content tool
# with (RK_PYTHON_PROGRAM). Where the one found on the PATH is a version
# manager's launcher (pyenv's shims are shell scripts that look the version
# up again on each start, about 70 ms of a core), the interpreter it starts
# is named instead: the tests run the content tool hundreds of times.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
execute_process(COMMAND ${Python3_EXECUTABLE} -c "import sys; print(sys.executable)"
                OUTPUT_VARIABLE rk_python_started OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE rk_python_status ERROR_QUIET)
if(rk_python_status EQUAL 0 AND IS_ABSOLUTE "${rk_python_started}" AND EXISTS "${rk_python_started}")
  set(RK_PYTHON_PROGRAM ${rk_python_started})
else()
  set(RK_PYTHON_PROGRAM ${Python3_EXECUTABLE})
endif()
