#pragma once
// Interfaces whose operations are kept in a table, one row per operation:
//
//   VYK_OPERATION(Result, Name, (parameters), (arguments), qualifier)
//
// The interface's header expands its table with VYK_DECLARE_OPERATION; a generated tie
// (VYKTie<Interface, Class>) expands it with VYK_TIE_OPERATION, which forwards each operation to
// the class's member of the same name and arguments.
#define VYK_DECLARE_OPERATION(Result, Name, Parameters, Arguments, Qualifier) \
  virtual Result Name Parameters Qualifier = 0;
#define VYK_TIE_OPERATION(Result, Name, Parameters, Arguments, Qualifier) \
  Result Name Parameters Qualifier override { return this->_impl->Name Arguments; }

// Takes the arguments of a table row that a default implementation does not use.
template <class... Arguments>
inline void VYKIgnoreArguments(const Arguments&...) {}
