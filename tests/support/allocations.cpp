/*
 * Replaces the global operator new and delete so that heap use can be measured. The forms of new
 * go through Take, which raises a counter belonging to the calling thread, and an AllocationCount
 * remembers that counter when it is made and reports the difference. Under the address sanitizer
 * the replacements are left out and Counted says so.
 */
#include "support/allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace ludrel {
namespace {

// Starts from a constant, so reading it inside operator new needs no allocation of its own.
thread_local size_t allocations = 0;

}  // namespace

AllocationCount::AllocationCount() : start_(allocations) {}
AllocationCount::~AllocationCount() = default;
// Read this on the thread that made the object, since another thread has another counter. Freeing
// does not lower the result.
size_t AllocationCount::Allocations() const { return allocations - start_; }

}  // namespace ludrel

#if defined(__SANITIZE_ADDRESS__)

bool ludrel::AllocationCount::Counted() { return false; }

#else

bool ludrel::AllocationCount::Counted() { return true; }

namespace {

// A size of 0 becomes 1, so that success gives a real address. The size is then rounded up: 10
// bytes at alignment 64 give (10 + 63) / 64 * 64 = 64.
void* Take(size_t size, size_t alignment) {
  ++ludrel::allocations;
  // aligned_alloc wants a multiple of the alignment.
  const size_t rounded = (std::max<size_t>(size, 1) + alignment - 1) / alignment * alignment;
  // malloc already satisfies alignments up to max_align_t; larger ones need aligned_alloc.
  return alignment <= alignof(std::max_align_t) ? std::malloc(rounded) : std::aligned_alloc(alignment, rounded);
}

void* TakeOrThrow(size_t size, size_t alignment = alignof(std::max_align_t)) {
  if (void* memory = Take(size, alignment)) return memory;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(size_t size) { return TakeOrThrow(size); }
void* operator new[](size_t size) { return TakeOrThrow(size); }
void* operator new(size_t size, std::align_val_t alignment) { return TakeOrThrow(size, size_t(alignment)); }
void* operator new[](size_t size, std::align_val_t alignment) { return TakeOrThrow(size, size_t(alignment)); }
// The nothrow forms call Take directly and pass its null on to the caller.
void* operator new(size_t size, const std::nothrow_t&) noexcept { return Take(size, alignof(std::max_align_t)); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return Take(size, alignof(std::max_align_t)); }
void* operator new(size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Take(size, size_t(alignment));
}
void* operator new[](size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Take(size, size_t(alignment));
}

// free accepts memory from both malloc and aligned_alloc, so the forms of delete can ignore size
// and alignment.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }

#endif
