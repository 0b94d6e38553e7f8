// SPDX-License-Identifier: GPL-3.0-or-later
// The expected accessible tree of the window, read from the text file that
// the end-to-end test over AT-SPI reads too (accessible_tree_de.txt beside
// this header; its first lines describe the format).
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <map>
#include <stdexcept>
#include <vector>

namespace rz::test {

struct AccessibleNode {
    QString component;  // the layout name, "Form1", or "X.item0", "X.up" ...
    QString role;       // AT-SPI's role name
    QString name;
    std::map<QString, QString> keys;  // description, value, min, max
    std::vector<AccessibleNode> children;
    int line = 0;  // in the file, for messages
};

// The tree in `path`; throws std::runtime_error on a file it cannot read or
// a line out of the format.
inline AccessibleNode ReadAccessibleTree(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + path.toStdString());
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    AccessibleNode root;  // holds the top object as its one child
    std::vector<std::pair<int, AccessibleNode*>> open = {{-1, &root}};
    for (int i = 0; i < lines.size(); ++i) {
        const QString& text = lines[i];
        if (text.trimmed().isEmpty() || text.trimmed().startsWith(u'#'))
            continue;
        const auto bad = [&](const char* why) {
            return std::runtime_error(path.toStdString() + ":" + std::to_string(i + 1) + ": " + why);
        };
        int depth = 0;
        while (depth < text.size() && text[depth] == u' ')
            ++depth;
        if (depth % 2 != 0)
            throw bad("indentation not a multiple of two");
        depth /= 2;
        const QStringList fields = text.mid(depth * 2).split(QStringLiteral(" |"));
        if (fields.size() < 3)
            throw bad("fewer than three fields");
        AccessibleNode node;
        node.line = i + 1;
        node.component = fields[0].trimmed();
        node.role = fields[1].trimmed();
        node.name = fields[2].trimmed();
        for (qsizetype f = 3; f < fields.size(); ++f) {
            const QString field = fields[f].trimmed();
            const qsizetype equals = field.indexOf(u'=');
            if (equals <= 0)
                throw bad("a field after the name without key=");
            node.keys[field.left(equals)] = field.mid(equals + 1);
        }
        while (open.back().first >= depth)
            open.pop_back();
        if (open.back().first != depth - 1)
            throw bad("indented deeper than one level below its parent");
        AccessibleNode* parent = open.back().second;
        parent->children.push_back(std::move(node));
        open.emplace_back(depth, &parent->children.back());
    }
    if (root.children.size() != 1)
        throw std::runtime_error(path.toStdString() + ": not exactly one top object");
    return std::move(root.children.front());
}

} // namespace rz::test
