/*
 * Measures JSON writing and parsing on one generated document. ProductCatalogue builds the value
 * tree; Serialize times turning it into text, while Deserialize makes that text once before its
 * timed loop and parses it anew in each iteration. Both report bytes processed, so their
 * throughputs can be compared.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "foundation/JsonX.h"

namespace tessel::common {
namespace {

// About 100 KB of store product records, the kind of document the store bridge exchanges.
JsonX::Value ProductCatalogue() {
  JsonX::Array products;
  // i runs from 0 to 367 and varies ids, prices and flags between records: i = 21 gives an owned
  // consumable, since 21 divides by both 7 and 3.
  for (int i = 0; products.size() < 368; ++i) {
    products.push_back(JsonX::Object{
        {"productId", "com.brickvale.gold_pack_" + std::to_string(i)},
        {"type", i % 3 == 0 ? "consumable" : "nonConsumable"},
        {"title", "Gold pack " + std::to_string(i)},
        {"description", "A chest of gold for your city \xE2\x80\x94 \"limited\"\ttime"},
        {"price", 0.99 + i * 1.25},
        {"priceMicros", int64_t{990000} + i * 1250000},
        {"currency", "EUR"},
        {"owned", i % 7 == 0},
        {"receipt", JsonX::Value()},
        {"tags", JsonX::Array{"gold", "offer", i}},
    });
  }
  return JsonX::Object{{"version", 3}, {"products", std::move(products)}};
}

void Deserialize(benchmark::State& state) {
  const std::string json = JsonX::Serialize(ProductCatalogue());
  for (auto _ : state) {
    JsonX::Value value = JsonX::Deserialize(json);
    benchmark::DoNotOptimize(value);
  }
  // Each iteration parses the same text, so iterations times its length is the total.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
  state.counters["document_bytes"] = static_cast<double>(json.size());
}

void Serialize(benchmark::State& state) {
  const JsonX::Value catalogue = ProductCatalogue();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string json = JsonX::Serialize(catalogue);
    bytes += json.size();
    benchmark::DoNotOptimize(json);
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

BENCHMARK(Deserialize);
BENCHMARK(Serialize);

}  // namespace
}  // namespace tessel::common
