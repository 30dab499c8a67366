/*
 * Passes the words after the program's name to gb::app::run.
 */
#include <iostream>

#include "app/cli.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return gb::app::run(args, std::cout, std::cerr);
}
