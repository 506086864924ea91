#include <cstdio>

int main() {
  std::puts("Bumper Battalion");
  return 0;
}
