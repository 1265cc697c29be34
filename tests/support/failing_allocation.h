// Makes memory run out on purpose, without using up the machine's: a test
// program linked with failing_allocation.cpp has its own global operator new
// and delete, which pass every request to malloc and free unless a
// FailingAllocation is alive. One thread only, as the program has.
#pragma once

#include <cstddef>

namespace failing_allocation {

class FailingAllocation {
 public:
  // Requests of at least this many bytes fail, as when no block that big is free.
  static FailingAllocation OfAtLeast(std::size_t bytes) { return FailingAllocation(bytes, kNever); }
  // Only the request with this index (0 for the next one) fails.
  static FailingAllocation AtRequest(std::size_t index) { return FailingAllocation(kNever, index); }

  ~FailingAllocation();
  FailingAllocation(const FailingAllocation&) = delete;
  FailingAllocation& operator=(const FailingAllocation&) = delete;

  // How many requests were refused so far.
  std::size_t Refused() const;

 private:
  static constexpr std::size_t kNever = ~std::size_t{0};
  FailingAllocation(std::size_t bytes, std::size_t index);
};

}  // namespace failing_allocation
