// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_table.h"

#include "errors/errors.h"

#include <QFile>

namespace rz {

std::vector<std::string> SplitTextTable(std::string_view data)
{
    std::vector<std::string> lines;
    // An LF at the very end leaves data empty and adds no further line, whereas an LF directly
    // after another gives an empty one: "a\n\n" becomes "a" and "".
    while (!data.empty()) {
        const std::size_t end = data.find('\n');
        if (end == std::string_view::npos) {
            lines.emplace_back(data);
            break;
        }
        lines.emplace_back(data.substr(0, end));
        data.remove_prefix(end + 1);
    }
    return lines;
}

std::vector<std::string> LoadTextTable()
{
    QFile file(QString::fromLatin1(kTextTableResource));
    if (!file.open(QIODevice::ReadOnly))
        throw EResNotFound("texttable");
    const QByteArray data = file.readAll();
    // The view points into the local data, but the split copies each line into its own string, so
    // the result outlives the buffer.
    return SplitTextTable(std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
}

} // namespace rz
