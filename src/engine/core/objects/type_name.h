#pragma once

#include <string>
#include <typeinfo>

/// A type's name as it is written in the source, for logs.
std::string typeName(const std::type_info& type);
