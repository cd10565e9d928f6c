/*
 * Hands the shared run loop a factory that returns the host window built by startUp.
 */
#include "kalkulin1/Naturalne.h"
#include "kalkulin1/startup.h"

#include "common/ui/application.h"

int main(int argc, char* argv[]) {
    return kalkulin::ui::runProgram(argc, argv, [] { return kalkulin1::startUp().host; });
}
