/*
 * Hands the command line to RunAll and returns its status.
 */
#include "quorraltest.h"

int main(int argc, char** argv) {
    return TestRegistry::RunAll(argc, argv);
}
