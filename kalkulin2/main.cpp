/*
 * Starts the program by giving runProgram a factory that returns startUp's host window.
 */
#include "kalkulin2/Orzeczywiste.h"
#include "kalkulin2/startup.h"

#include "common/ui/application.h"

int main(int argc, char* argv[]) {
    return kalkulin::ui::runProgram(argc, argv, [] { return kalkulin2::startUp().host; });
}
