/*
 * Starts the shared program runner with the teacher's window factory.
 */
#include "nauczyciel/startup.h"

#include "common/ui/application.h"

int main(int argc, char* argv[]) {
    return kalkulin::ui::runProgram(argc, argv, [] { return kalkulin::teacher::startUp(); });
}
