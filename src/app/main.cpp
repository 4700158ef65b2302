/*
 * Hands the command line to the runner and returns its exit code.
 */
#include "app/runner.h"

int main(int argc, char** argv) { return tank::app::Main(argc, argv); }
