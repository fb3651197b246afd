// The composition root: picks the backend, loads the authored data and opens the title scene.
#include <cstdio>

int main() {
    std::puts("farm: the desktop window arrives with the SDL backend");
    return 0;
}
