// The component's engine and automation object, compiled into this test program:
// the program itself never links the component, it loads the library at run time.
#include "kestrix/generator.cpp"
#include "kestrix/generator_dispatch.cpp"
#include "kestrix/name_generator.cpp"
#include "kestrix/rule_file.cpp"
