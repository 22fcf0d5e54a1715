#pragma once

#include "abstractcontent.h"

#include <QDir>
#include <QDomDocument>
#include <QStringList>

namespace itemxml {

// The item's element, written as the only element of document, with paths
// relative to baseDir.
inline QDomElement writeItem(AbstractContent &item, QDomDocument &document, const QDir &baseDir = QDir())
{
    QDomElement element = document.createElement(QStringLiteral("item"));
    document.appendChild(element);
    item.writeXml(element, baseDir);
    return element;
}

inline QStringList childNames(const QDomElement &element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        names << child.tagName();
    return names;
}

} // namespace itemxml
