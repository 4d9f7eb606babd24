/*
 * Creates the shared state with the object as first holder; the last Lifeline to let go frees it.
 */
#include "engine/base/ref.h"

#include <stdexcept>
#include <string>

namespace ludrel {

void Lifeline::Free(State* state) { delete state; }

Tracked::Tracked() { lifeline_.state_ = new Lifeline::State; }

void ThrowNullRef(const char* where) { throw std::logic_error(std::string("null reference in ") + where); }

}  // namespace ludrel
