#include "session/zv_QtText.h"

#include <QCoreApplication>

QString zv_Tr(const char* english)
{
    return QCoreApplication::translate(zv_TextContext, english);
}

QString zv_QStr(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string zv_StdStr(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

QString zv_LabelText(const std::string& utf8)
{
    QString text = zv_QStr(utf8);
    text.remove(QLatin1Char('\r'));
    // The core pads its multi-line labels with spaces around the breaks, which a centred
    // label would show as a crooked margin.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = line.trimmed();
    return lines.join(QLatin1Char('\n'));
}
