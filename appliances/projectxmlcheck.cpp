#include "projectxmlcheck.h"

#include <QIODevice>
#include <QXmlStreamReader>

ProjectXmlCheck::Fault ProjectXmlCheck::check(QIODevice *device)
{
    QXmlStreamReader reader(device);
    int depth = 0;
    int items = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            // The stream reader would expand the entities as the parser
            // does; nothing past this token is read.
            if (!reader.entityDeclarations().isEmpty())
                return EntityDeclarations;
            break;
        case QXmlStreamReader::StartElement:
            if (++depth > MaximumDepth)
                return TooDeep;
            if ((reader.name() == QLatin1String("picture") || reader.name() == QLatin1String("text"))
                && ++items > MaximumItems)
                return TooManyItems;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return NoFault;
}
