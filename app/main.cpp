#include "app/private_module.h"

// The program file links no Qt library: the whole program is in its core
// module, which it loads from the program's private library folder. Qt's
// own libraries then come into the loader's lookups after the C library
// alone, as in a program linked to them, and not after every library that
// QtCore brings.
int main(int argc, char* argv[]) {
    return tallimo::kCoreModule.run(argc, argv);
}
