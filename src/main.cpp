#include <cstdio>

int main() {
  std::puts("busline: the app is not assembled yet");
  return 0;
}
