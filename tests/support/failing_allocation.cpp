// Replaces the global operator new and delete of the test program that links
// this file; see failing_allocation.h.
#include "tests/support/failing_allocation.h"

#include <cstdlib>
#include <new>

namespace failing_allocation {

namespace {

// The one shared state that every replaced operator new consults. `requests` counts only the calls
// made while the rule is active, so request indexes start again at 0 for each FailingAllocation.
struct Rule {
  bool active = false;
  std::size_t failFromBytes = 0;
  std::size_t failAtRequest = 0;
  std::size_t requests = 0;
  std::size_t refused = 0;
};

Rule rule;

bool Refuses(std::size_t bytes) {
  if (!rule.active) return false;
  // The post-increment gives the first request seen while active index 0. The limit left at kNever
  // is met only by a request of the largest size_t value.
  const std::size_t request = rule.requests++;
  return bytes >= rule.failFromBytes || request == rule.failAtRequest;
}

void* Allocate(std::size_t bytes) {
  if (Refuses(bytes)) {
    ++rule.refused;
    throw std::bad_alloc();
  }
  // malloc(0) may return null, so a zero-byte request asks for one byte and still gets a distinct
  // non-null block.
  if (void* block = std::malloc(bytes == 0 ? 1 : bytes)) return block;
  throw std::bad_alloc();
}

// Serves the nothrow forms: a planned refusal and a real shortage both become nullptr instead of
// an exception.
void* AllocateOrNull(std::size_t bytes) noexcept {
  try {
    return Allocate(bytes);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

// Guaranteed copy elision hands the one object to the caller, so only its
// end switches the rule off.
FailingAllocation::FailingAllocation(std::size_t bytes, std::size_t index) {
  // The counters are reset here too, so Refused reports only what this object refused.
  rule = Rule{true, bytes, index, 0, 0};
}

FailingAllocation::~FailingAllocation() { rule.active = false; }

std::size_t FailingAllocation::Refused() const { return rule.refused; }

}  // namespace failing_allocation

void* operator new(std::size_t bytes) { return failing_allocation::Allocate(bytes); }
void* operator new[](std::size_t bytes) { return failing_allocation::Allocate(bytes); }
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
  return failing_allocation::AllocateOrNull(bytes);
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
  return failing_allocation::AllocateOrNull(bytes);
}
// Every block came from malloc, so each delete form, sized or not, frees it the same way.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
