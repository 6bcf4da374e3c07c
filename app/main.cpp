/*
 * Hands the arguments and standard streams to RunCli and returns its result as exit status.
 */
#include <iostream>

#include "app/Cli.h"

int main(int argc, char** argv) { return app::RunCli(argc, argv, std::cin, std::cout, std::cerr); }
