#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "foundation/NumbersTools.h"

namespace brickvale {
namespace {

// Amounts spread evenly over the orders of magnitude between 10^low and 10^high, as labels across a run show
// them; a fixed seed keeps the runs comparable.
std::vector<double> Amounts(double low, double high) {
  std::mt19937_64 random(12345);
  std::uniform_real_distribution<double> exponent(low, high);
  std::vector<double> amounts(4096);
  for (double& amount : amounts) amount = std::pow(10.0, exponent(random));
  return amounts;
}

void FormatShort(benchmark::State& state, double low, double high) {
  const std::vector<double> amounts = Amounts(low, high);
  size_t next = 0;
  for (auto _ : state) {
    std::string text = NumbersTools::FormatShort(amounts[next]);
    benchmark::DoNotOptimize(text);
    next = (next + 1) % amounts.size();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

BENCHMARK_CAPTURE(FormatShort, BelowAMillion, -2.0, 6.0);
BENCHMARK_CAPTURE(FormatShort, MillionsToTrillions, 6.0, 15.0);
BENCHMARK_CAPTURE(FormatShort, AAToAT, 15.0, 72.0);
BENCHMARK_CAPTURE(FormatShort, WholeRange, -2.0, 72.0);

}  // namespace
}  // namespace brickvale
