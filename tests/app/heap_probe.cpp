// Starts its heap as the program does and shows the kernel's view of its
// memory (/proc/self/smaps) right after, again once it has allocated about a
// megabyte in small pieces, as the window's start-up does, and once more when
// it has freed them all (malloc gives back what it can then).
//
//   heap_probe                   the heap started first thing in main
//   heap_probe --allocate-first  malloc has made its heap before
//
// Like the program file it links the C library alone: the C++ library would
// allocate before main. Nothing here allocates but the pieces: the smaps
// text is read into static memory.
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "app/heap_start.h"

namespace {

char smaps[1 << 20];
constexpr int kPieces = 4000;
void* pieces[kPieces];

void writeOut(const char* text, std::size_t length) {
    while (length > 0) {
        const ssize_t written = write(STDOUT_FILENO, text, length);
        if (written <= 0) {
            std::_Exit(3);
        }
        text += written;
        length -= static_cast<std::size_t>(written);
    }
}

void writeOut(const char* text) { writeOut(text, std::strlen(text)); }

// Each part of the output is a line "== <title>" and what follows it.
void showTitle(const char* title) {
    writeOut("== ");
    writeOut(title);
    writeOut("\n");
}

void showSmaps(const char* title) {
    const int file = open("/proc/self/smaps", O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        std::_Exit(3);
    }
    std::size_t used = 0;
    for (ssize_t got; (got = read(file, smaps + used, sizeof smaps - used)) > 0;) {
        used += static_cast<std::size_t>(got);
    }
    close(file);
    showTitle(title);
    writeOut(smaps, used);
}

void showAddress(const char* title, std::uintptr_t address) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, address, 16).ptr;
    showTitle(title);
    writeOut(digits, static_cast<std::size_t>(end - digits));
    writeOut("\n");
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], "--allocate-first") == 0) {
        void* volatile early = std::malloc(64);
        std::free(early);
    }
    tallimo::startHeapOnHugePage();
    showSmaps("started");
    for (void*& piece : pieces) {
        piece = std::malloc(256);
    }
    showAddress("last", reinterpret_cast<std::uintptr_t>(pieces[kPieces - 1]));
    showSmaps("filled");
    for (void* piece : pieces) {
        std::free(piece);
    }
    showSmaps("freed");
    return 0;
}
