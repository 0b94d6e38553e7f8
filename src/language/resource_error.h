// The error of a resource that the program carries but cannot find.
#pragma once

#include "triangle/errors.h"

#include <string>
#include <string_view>

namespace rz {

// "Ressource kovrex7t nicht gefunden": the name as the caller asked for it.
class EResNotFound : public Exception {
public:
    explicit EResNotFound(std::string_view name)
        : Exception("Ressource " + std::string(name) + " nicht gefunden")
    {
    }
};

} // namespace rz
