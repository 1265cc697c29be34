// Timing and printing shared by the benchmarks: the median of repeated
// timings, and the summary rows that scripts/bench gathers from every
// benchmark into one table.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Spread {
  double median = 0;
  double min = 0;
  double max = 0;
};

inline Spread SpreadOf(std::vector<double> samples) {
  if (samples.empty()) return {};
  std::sort(samples.begin(), samples.end());
  return {samples[samples.size() / 2], samples.front(), samples.back()};
}

// The value below which a `q` share of the samples lie (nearest rank).
inline double Quantile(std::vector<double> samples, double q) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  const auto last = static_cast<double>(samples.size() - 1);
  return samples[static_cast<std::size_t>(q * last + 0.5)];
}

// How much a ratio of two programs moves from one round to the next: the
// ratio of each round's pair, as its quartiles. The two of a pair ran one
// after the other, so each meets nearly the same load.
inline std::string PairedRatioSpread(const std::vector<double>& measured, const std::vector<double>& baseline) {
  std::vector<double> ratios;
  for (std::size_t i = 0; i < measured.size() && i < baseline.size(); ++i) {
    if (baseline[i] > 0) ratios.push_back(measured[i] / baseline[i]);
  }
  char text[128];
  std::snprintf(text, sizeof text, "ratio of each round's pair: quartiles %.3f, %.3f, %.3f (%zu rounds)",
                Quantile(ratios, 0.25), Quantile(ratios, 0.5), Quantile(ratios, 0.75), ratios.size());
  return text;
}

inline std::string Figure(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

inline const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

// A line "summary | what | measured | baseline | ratio | goal | verdict |";
// scripts/bench keeps everything from the first bar on.
inline void PrintSummaryRow(const std::string& what, const std::string& measured, const std::string& baseline,
                            const std::string& ratio, const std::string& goal, const std::string& verdict) {
  std::printf("summary | %s | %s | %s | %s | %s | %s |\n", what.c_str(), measured.c_str(), baseline.c_str(),
              ratio.c_str(), goal.c_str(), verdict.c_str());
  std::fflush(stdout);
}

}  // namespace bench
