/*
 * Demangles through the C++ ABI, which allocates the result with `malloc`, and falls back to the
 * raw name on failure.
 */
#include "engine/core/objects/type_name.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

std::string typeName(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}
