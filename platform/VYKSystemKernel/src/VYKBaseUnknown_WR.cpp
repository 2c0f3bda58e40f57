// Weak references share one small block per object, counted by the references; the object finds
// its block through a table only when it dies, and only if a weak reference was ever made to it.
#include "VYKBaseUnknown_WR.h"

#include <unordered_map>

struct VYKBaseUnknown_WR::Block {
  VYKBaseUnknown* object;
  long count;
};

namespace {
// The blocks of the living objects that weak references point at. Never freed: it outlives
// every static object that might still hold a weak reference.
std::unordered_map<VYKBaseUnknown*, VYKBaseUnknown_WR::Block*>& Blocks() {
  static auto* blocks = new std::unordered_map<VYKBaseUnknown*, VYKBaseUnknown_WR::Block*>;
  return *blocks;
}
}  // namespace

VYKBaseUnknown_WR::VYKBaseUnknown_WR(VYKBaseUnknown* object) { *this = object; }

VYKBaseUnknown_WR::VYKBaseUnknown_WR(const VYKBaseUnknown_WR& other) { Reset(other._block); }

VYKBaseUnknown_WR& VYKBaseUnknown_WR::operator=(const VYKBaseUnknown_WR& other) {
  if (this != &other) Reset(other._block);
  return *this;
}

VYKBaseUnknown_WR& VYKBaseUnknown_WR::operator=(VYKBaseUnknown* object) {
  VYKBaseUnknown* target = object ? object->GetImpl() : nullptr;
  if (!target) {
    Reset(nullptr);
    return *this;
  }
  Block*& block = Blocks()[target];
  if (!block) block = new Block{target, 0};
  target->_weaklyHeld = true;
  Reset(block);
  return *this;
}

VYKBaseUnknown_WR::~VYKBaseUnknown_WR() { Reset(nullptr); }

void VYKBaseUnknown_WR::Reset(Block* block) {
  if (block) ++block->count;
  Block* old = _block;
  _block = block;
  if (!old || --old->count > 0) return;
  if (old->object) {
    Blocks().erase(old->object);
    old->object->_weaklyHeld = false;
  }
  delete old;
}

VYKBaseUnknown_var VYKBaseUnknown_WR::Get() const {
  return _block && _block->object ? VYKBaseUnknown_var(_block->object) : VYKBaseUnknown_var();
}

bool VYKBaseUnknown_WR::IsEmpty() const { return !_block || !_block->object; }

void VYKBaseUnknown_WR::Expire(VYKBaseUnknown* object) {
  auto found = Blocks().find(object);
  if (found == Blocks().end()) return;
  found->second->object = nullptr;
  Blocks().erase(found);
  object->_weaklyHeld = false;
}
