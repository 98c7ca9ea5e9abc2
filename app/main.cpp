/*
 * Forwards the command line to sc::Program::main and exits with its result.
 */
#include "app/Program.h"

int main(int argc, char* argv[]) { return sc::Program::main(argc, argv); }
