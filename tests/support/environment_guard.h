// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the named environment variables and puts them back as they were
// (set, empty or unset) when the guard goes, so no test leaves its
// environment to the next one.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <initializer_list>
#include <utility>
#include <vector>

namespace rz::test {

class EnvironmentGuard {
public:
    explicit EnvironmentGuard(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            saved_.emplace_back(name, qgetenv(name));
    }
    ~EnvironmentGuard()
    {
        for (const auto& [name, value] : saved_)
            Set(name, value.isNull() ? nullptr : value.constData());
    }
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

    // Sets `name` to `value`, or removes it for nullptr.
    static void Set(const char* name, const char* value)
    {
        if (value == nullptr)
            qunsetenv(name);
        else
            qputenv(name, value);
    }

private:
    std::vector<std::pair<const char*, QByteArray>> saved_;
};

} // namespace rz::test
