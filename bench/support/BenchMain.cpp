#include <benchmark/benchmark.h>

// Our own main: not every packaging of Google Benchmark ships benchmark_main.
BENCHMARK_MAIN();
