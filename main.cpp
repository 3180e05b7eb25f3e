/*
 * Passes the arguments to VellumarMain and exits with its result.
 */
#include "shell/vellumar_main.h"

int main(int argc, char** argv) { return VellumarMain(argc, argv); }
